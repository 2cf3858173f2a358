#pragma once

#include "shape_family.h"

#include <memory>

namespace sorbix::report {

// The families of the isotherm models and of the limiting curves that need a search. Each is
// written with its coordinates (natural logarithms of its parameters) in the order the model
// lists them, after the amplitude.

// φ = К·C/(1 + К·C); u0 = ln К.
std::unique_ptr<ShapeFamily> LangmuirShape(const FitData& data);
// φ = 1 − exp(−K·C); u0 = ln K.
std::unique_ptr<ShapeFamily> JovanovicShape(const FitData& data);
// φ = C^e, e = 1/n > 0; u0 = ln e.
std::unique_ptr<ShapeFamily> PowerShape(const FitData& data);
// φ = C^e, 0 < e < 1; u0 = ln(e/(1 − e)).
std::unique_ptr<ShapeFamily> UnitPowerShape(const FitData& data);
// φ = C^e, e = 1 − g < 1; u0 = ln g.
std::unique_ptr<ShapeFamily> LowPowerShape(const FitData& data);
// φ = C·exp(−λ·C); u0 = ln λ.
std::unique_ptr<ShapeFamily> DecayShape(const FitData& data);
// φ = (K·C)^n/(1 + (K·C)^n); u0 = ln K, u1 = ln n.
std::unique_ptr<ShapeFamily> SipsShape(const FitData& data);
// φ = K·C/(1 + (K·C)^t)^(1/t); u0 = ln K, u1 = ln t.
std::unique_ptr<ShapeFamily> TothShape(const FitData& data);
// φ = C/(1 + aR·C^g); u0 = ln aR, u1 = ln g.
std::unique_ptr<ShapeFamily> RedlichPetersonShape(const FitData& data);
// φ = b·C/(1 + b·C)^a; u0 = ln b, u1 = ln a.
std::unique_ptr<ShapeFamily> KhanShape(const FitData& data);

} // namespace sorbix::report
