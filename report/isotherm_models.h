#pragma once

#include "errors.h"
#include "face_fits.h"
#include "profile_search.h"
#include "shape_family.h"

#include <memory>
#include <span>
#include <vector>

namespace sorbix::report {

// A parameter that runs to 0 or to infinity on the way to a limiting curve.
struct LimitTerm {
    int parameter; // its place in the model's parameters
    bool infinite; // to infinity rather than to 0
};

// A limiting curve of a model, and how the model's parameters reach it.
struct Face {
    FaceKind kind;
    std::vector<LimitTerm> (*limit)(const FaceFit& fit); // the parameters named, in order
};

// The unit of a parameter, from the units of G and C: G^adsorption · C^concentration, times
// (1/C) to the power written in `power` (Freundlich's 1/n) where there is one.
struct ParameterUnit {
    int adsorption;
    int concentration;
    const char* power = nullptr;
};

// How a model's optimum is found.
enum class FitMethod {
    Henry,   // closed form: KH = Σ C·G / Σ C²
    Temkin,  // closed form: the least-squares line of G on ln C
    Profile, // one amplitude exact, the rest searched (variable projection)
};

// One isotherm model: everything the program knows of it. Nothing else knows a formula; a new
// model is one more entry of the table.
struct IsothermModel {
    const char* key;                  // its name in the report's lines
    MessageTemplate name;             // its name for people, translated
    const char* formula;              // the same letters in every language
    std::vector<const char*> symbols; // its parameters in the lines, in the model's order
    std::vector<const char*> letters; // the same for people
    std::vector<bool> linear;         // which parameters enter linearly
    FitMethod method;
    // The family searched, its amplitude being the first parameter; for FitMethod::Profile.
    std::unique_ptr<ShapeFamily> (*shape)(const FitData& data);
    // The parameters of a fit of that family: ln of the amplitude, and its coordinates.
    std::vector<long double> (*parameters)(long double lnAmplitude, const Coordinates& u);
    // Ĝ(C) and its gradient in the parameters, ∂Ĝ/∂θ_j.
    long double (*curve)(std::span<const long double> theta, long double c);
    void (*gradient)(std::span<const long double> theta, long double c, std::span<long double> out);
    std::vector<Face> faces;               // its limiting curves, the simpler first
    std::vector<ParameterUnit> units = {}; // of its parameters, in their order
    // G − Ĝ(C) without the rounding of Ĝ, where a figure needs it (the monolayer's sum of
    // squares, which the methods' curves are held against); nullptr for G − curve.
    long double (*residual)(std::span<const long double> theta, long double c,
                            long double g) = nullptr;

    int ParameterCount() const { return static_cast<int>(symbols.size()); }
};

// The table of models in the report's order: langmuir, henry, freundlich, temkin, jovanovic,
// sips, toth, redlich-peterson, khan.
const std::vector<IsothermModel>& IsothermModels();

// The entry of a key; nullptr for none.
const IsothermModel* ModelNamed(const char* key);

} // namespace sorbix::report
