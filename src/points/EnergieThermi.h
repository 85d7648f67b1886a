#ifndef ENERGIETHERMI_H
#define ENERGIETHERMI_H

// Energies of a thermal integration point or of a whole thermal element, under the names
// of the mechanical energies: whatever the thermo-physical law stores in them (the laws
// of the program leave them at 0). A plain value record: copied by value, no allocation.

#include <iosfwd>

class EnergieThermi
{
 public:
  // Three zeros.
  EnergieThermi() = default;
  EnergieThermi(const EnergieThermi&) = default;
  EnergieThermi& operator=(const EnergieThermi&) = default;

  // Member-wise sum.
  EnergieThermi& operator+=(const EnergieThermi& a);
  // The three values times a.
  EnergieThermi& operator*=(double a);
  // A copy times a.
  EnergieThermi operator*(double a) const;
  // The three values set to a.
  void Inita(double a);

  const double& EnergieElastique() const { return energie_elastique; }
  const double& DissipationPlastique() const { return dissipation_plastique; }
  const double& DissipationVisqueuse() const { return dissipation_visqueuse; }

 private:
  double energie_elastique = 0.;
  double dissipation_plastique = 0.;
  double dissipation_visqueuse = 0.;

  friend std::istream& operator>>(std::istream& ent, EnergieThermi& e);
};

// " EnergieThermi_e_d_v " then the three values, each at ParaGlob::NbdigdoCA() digits and
// followed by " " (the precision stays set on the stream).
std::ostream& operator<<(std::ostream& sort, const EnergieThermi& e);
// Reads that form; another leading word stops the run with its message.
std::istream& operator>>(std::istream& ent, EnergieThermi& e);

// ------------------------------------------------------------------ inline bodies

inline EnergieThermi& EnergieThermi::operator+=(const EnergieThermi& a)
{
  energie_elastique += a.energie_elastique;
  dissipation_plastique += a.dissipation_plastique;
  dissipation_visqueuse += a.dissipation_visqueuse;
  return *this;
}

inline EnergieThermi& EnergieThermi::operator*=(double a)
{
  energie_elastique *= a;
  dissipation_plastique *= a;
  dissipation_visqueuse *= a;
  return *this;
}

inline EnergieThermi EnergieThermi::operator*(double a) const
{
  EnergieThermi r(*this);
  return r *= a;
}

inline void EnergieThermi::Inita(double a) { energie_elastique = dissipation_plastique = dissipation_visqueuse = a; }

#endif
