#ifndef THERMODONNEE_H
#define THERMODONNEE_H

// Thermal data of one integration point, filled by a thermo-physical law and read by the
// thermal strain and the mechanical law: dilatation, conductivity, heat capacity,
// compressibility and, when the law computes one, the crystallinity rate.

#include <iosfwd>

class ThermoDonnee
{
 public:
  // Every value 0, no crystallinity rate.
  ThermoDonnee() = default;
  ThermoDonnee(const ThermoDonnee& a);
  ThermoDonnee& operator=(const ThermoDonnee& a);
  ~ThermoDonnee();

  // Sets the linear dilatation coefficient, the conductivity and the heat capacity.
  void ChangeAlphaTLambdaCp(double alphaT, double lambda_, double cp_)
  {
    coef_dila = alphaT;
    lambda = lambda_;
    cp = cp_;
  }
  void ChangeCompressibilite(double c) { compressibilite = c; }
  // Stores the crystallinity rate (allocated at the first call).
  void ChangeTauxCrista(double x);

  double Dilatation() const { return coef_dila; }
  double Conductivite() const { return lambda; }
  double CapaciteCalorifique() const { return cp; }
  double Compressibilite() const { return compressibilite; }
  bool Active_dila() const { return active_dila; }
  // The crystallinity rate, or null when none was computed; valid while this object lives
  // and holds it.
  const double* TauxCrista() const { return taux_crista; }

  // Stream form: " ThermoDonnee  coef_dila " ... (reals at ParaGlob::NbdigdoCA() digits).
  // The reader stops the run when the first word is not "ThermoDonnee"; a record without
  // crystallinity leaves a rate already held unchanged.
  friend std::ostream& operator<<(std::ostream& sort, const ThermoDonnee& a);
  friend std::istream& operator>>(std::istream& ent, ThermoDonnee& a);

 private:
  double coef_dila = 0.;         // linear dilatation coefficient
  bool active_dila = false;      // only carried by the stream form
  double lambda = 0.;            // conductivity
  double cp = 0.;                // heat capacity
  double compressibilite = 0.;   // compressibility coefficient
  double* taux_crista = nullptr; // crystallinity rate (owned), null when none
};

#endif
