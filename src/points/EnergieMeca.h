#ifndef ENERGIEMECA_H
#define ENERGIEMECA_H

// Mechanical energies of an integration point (densities per unit volume), of an element
// or of the whole structure (energies): the elastic energy, a state recomputed at each
// evaluation, and the plastic and viscous dissipations, which accumulate over the history.
// A plain value record: copied by value, no allocation.

#include <iosfwd>

class EnergieMeca
{
 public:
  // Three zeros.
  EnergieMeca() = default;
  // The three values in the order elastic, plastic, viscous.
  EnergieMeca(const double& elastique, const double& plastique, const double& visqueuse)
      : energieElastique(elastique), dissipationPlastique(plastique), dissipationVisqueuse(visqueuse)
  {
  }
  EnergieMeca(const EnergieMeca&) = default;
  EnergieMeca& operator=(const EnergieMeca&) = default;

  // Elastic (stored) energy.
  const double& EnergieElastique() const { return energieElastique; }
  void ChangeEnergieElastique(double x) { energieElastique = x; }
  // Plastic dissipation.
  const double& DissipationPlastique() const { return dissipationPlastique; }
  void ChangeDissipationPlastique(const double& x) { dissipationPlastique = x; }
  // Viscous dissipation.
  const double& DissipationVisqueuse() const { return dissipationVisqueuse; }
  void ChangeDissipationVisqueuse(const double& x) { dissipationVisqueuse = x; }

  // Component-wise arithmetic.
  EnergieMeca& operator+=(const EnergieMeca& a);
  EnergieMeca& operator-=(const EnergieMeca& a);
  EnergieMeca operator+(const EnergieMeca& a) const;
  EnergieMeca operator-(const EnergieMeca& a) const;
  EnergieMeca& operator*=(const double& a);
  EnergieMeca operator*(const double& a) const;
  // The three components set to x.
  void Inita(const double& x);

  // Start of an element total at t+dt: no elastic energy, the dissipations of e_t.
  EnergieMeca& Initialisation_differenciee(const EnergieMeca& e_t);
  // Adds one point to an element total: its elastic density at t+dt times the volume,
  // and the increments of its dissipation densities between t and t+dt times the volume.
  EnergieMeca& Ajout_differenciee(const EnergieMeca& e_tdt, const EnergieMeca& e_t, const double& volume);

 private:
  double energieElastique = 0.;      // elastic energy
  double dissipationPlastique = 0.;  // plastic dissipation
  double dissipationVisqueuse = 0.;  // viscous dissipation
};

// " EnerMeca_e_d_v " then the three values, each at ParaGlob::NbdigdoCA() digits and
// followed by " " (the precision stays set on the stream).
std::ostream& operator<<(std::ostream& sort, const EnergieMeca& e);
// Reads that form; another leading word stops the run with its message.
std::istream& operator>>(std::istream& ent, EnergieMeca& e);

// ------------------------------------------------------------------ inline bodies

inline EnergieMeca& EnergieMeca::operator+=(const EnergieMeca& a)
{
  energieElastique += a.energieElastique;
  dissipationPlastique += a.dissipationPlastique;
  dissipationVisqueuse += a.dissipationVisqueuse;
  return *this;
}

inline EnergieMeca& EnergieMeca::operator-=(const EnergieMeca& a)
{
  energieElastique -= a.energieElastique;
  dissipationPlastique -= a.dissipationPlastique;
  dissipationVisqueuse -= a.dissipationVisqueuse;
  return *this;
}

inline EnergieMeca EnergieMeca::operator+(const EnergieMeca& a) const
{
  EnergieMeca r(*this);
  return r += a;
}

inline EnergieMeca EnergieMeca::operator-(const EnergieMeca& a) const
{
  EnergieMeca r(*this);
  return r -= a;
}

inline EnergieMeca& EnergieMeca::operator*=(const double& a)
{
  energieElastique *= a;
  dissipationPlastique *= a;
  dissipationVisqueuse *= a;
  return *this;
}

inline EnergieMeca EnergieMeca::operator*(const double& a) const
{
  EnergieMeca r(*this);
  return r *= a;
}

inline void EnergieMeca::Inita(const double& x)
{
  energieElastique = dissipationPlastique = dissipationVisqueuse = x;
}

inline EnergieMeca& EnergieMeca::Initialisation_differenciee(const EnergieMeca& e_t)
{
  energieElastique = 0.;
  dissipationPlastique = e_t.dissipationPlastique;
  dissipationVisqueuse = e_t.dissipationVisqueuse;
  return *this;
}

inline EnergieMeca& EnergieMeca::Ajout_differenciee(const EnergieMeca& e_tdt, const EnergieMeca& e_t,
                                                    const double& volume)
{
  energieElastique += e_tdt.energieElastique * volume;
  dissipationPlastique += (e_tdt.dissipationPlastique - e_t.dissipationPlastique) * volume;
  dissipationVisqueuse += (e_tdt.dissipationVisqueuse - e_t.dissipationVisqueuse) * volume;
  return *this;
}

#endif
