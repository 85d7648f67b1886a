#ifndef COMPFROTCOULOMB_H
#define COMPFROTCOULOMB_H

// Coulomb friction (keyword LOI_COULOMB), with an optional kinetic coefficient and an
// optional regularisation in the sliding speed v = |vit_T|:
//   mu = mu_statique, or mu_statique + (mu_statique - mu_cine) exp(-x_c v) when mu_cine is set;
//   regularisation 0: the point sticks while |F_t| < |mu| |F_n|, else it slides with
//     F_frot = -mu |F_n| vit_T / v;
//   regularisation 1 to 4: always sliding, mu replaced by mu phi(v) with phi = v/(2 epsil)
//     below epsil and 1 above (1), v / sqrt(v^2 + epsil^2) (2), tanh(v / epsil) (3), or a
//     user curve of v (4).
// Below a speed of ConstMath::pasmalpetit the direction of sliding is that of the trial
// tangential force.

#include <iosfwd>
#include <string>

#include "containers/PtrCopie.h"
#include "laws/framework/CourbeLoi.h"
#include "laws/friction/CompFrotAbstraite.h"

class Coordonnee;
class EnergieMeca;
template <class T>
class Tableau;

class CompFrotCoulomb : public CompFrotAbstraite
{
 public:
  // What a friction computation sets of the energies of the point (densities).
  struct BilanEnergie
  {
    bool dissipation_posee = false;     // the plastic dissipation is set (the point slides)
    double dissipation_plastique = 0.;  // F_frot . vit_T delta_t
    bool elastique_posee = false;       // the elastic energy is set (regularised sliding)
    double energie_elastique = 0.;      // 0.5 |F_frot| v delta_t
  };

  // Nothing given yet: mu_statique and epsil -ConstMath::tresgrand, regularisation 0.
  CompFrotCoulomb();
  // Values copied; own kinetic values; a registry curve shared, a curve in place copied.
  CompFrotCoulomb(const CompFrotCoulomb& a);
  ~CompFrotCoulomb() override;

  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  // Restart block (case 1 only).
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  int TestComplet() override;
  CompFrotAbstraite* Nouvelle_loi_identique() const override { return new CompFrotCoulomb(*this); }

  // Friction force of a point from its tangential speed vit_T, its normal force and its
  // trial tangential force; true when the point slides. The bilan says which energies the
  // point takes (only when sliding).
  bool Force_frottement(const Coordonnee& vit_T, const Coordonnee& force_normale, const Coordonnee& force_tangente,
                        double delta_t, Coordonnee& force_frot, BilanEnergie& bilan);
  // The same force with its variations with the components of vit_T, one vector per
  // component (d_force_frot is resized to the dimension of vit_T); no variation with the
  // normal force. The regularised forms also set the elastic energy.
  bool Force_frottement_et_variations(const Coordonnee& vit_T, const Coordonnee& force_normale,
                                      const Coordonnee& force_tangente, double delta_t, Coordonnee& force_frot,
                                      Tableau<Coordonnee>& d_force_frot, BilanEnergie& bilan);

  // Force_frottement; the plastic dissipation of energie is set when the point slides, the
  // rest of energie is left as it was.
  bool Calcul_Frottement(const Coordonnee& vit_T, const Coordonnee& normale, const Coordonnee& force_normale,
                         const Coordonnee& force_tangente, EnergieMeca& energie, double delta_t,
                         Coordonnee& force_frot) override;
  // Force_frottement_et_variations; energie starts from zero and takes the plastic
  // dissipation when the point slides and the elastic energy of regularised sliding.
  bool Calcul_DFrottement_tdt(const Coordonnee& vit_T, const Coordonnee& normale, const Coordonnee& force_normale,
                              const Coordonnee& force_tangente, EnergieMeca& energie, double delta_t,
                              Coordonnee& force_frot, Tableau<Coordonnee>& d_force_frot) override;

 private:
  // Common body of the two computations; d_force_frot null for the force alone.
  bool Calcul(const Coordonnee& vit_T, const Coordonnee& force_normale, const Coordonnee& force_tangente,
              double delta_t, Coordonnee& force_frot, Tableau<Coordonnee>* d_force_frot, BilanEnergie& bilan);

  double mu_statique;                // static friction coefficient; -tresgrand when not given
  PtrCopie<double> mu_cine;          // kinetic friction coefficient (owned, may be null; restart only)
  PtrCopie<double> x_c;              // rate of the passage from static to kinetic (owned, may be null)
  int regularisation;                // 0 pure Coulomb, 1 linear, 2 quadratic, 3 tanh, 4 user curve
  CourbeLoi fonction_regul;          // phi(v) of regularisation 4
  double epsil;                      // parameter of regularisations 1 to 3; -tresgrand when not given
};

#endif
