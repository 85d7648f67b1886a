#ifndef MOONEYRIVLIN1D_H
#define MOONEYRIVLIN1D_H

// One-dimensional Mooney-Rivlin law for bars (keyword MOONEY_RIVLIN_1D): the axial Cauchy
// stress of an incompressible Mooney-Rivlin material in uniaxial tension, from the mixed
// axial strain eps at t+dt. With a = 1 - 2 eps and s = sqrt(a),
//   sigma = 2 C10 (1/a - s) + 2 C01 (1/s - a),
// that is 2 (l^2 - 1/l) (C10 + C01/l) for the stretch l with the Almansi strain. C10 and
// C01 are constants or curves of the temperature; a coefficient not given holds
// Non_defini(), so that 0 is a value (C01 = 0: a neo-Hookean bar). No per-point record, no
// energy, no moduli written. One law object serves every point of its material; its
// computations use its own work tensors, so they are not reentrant.

#include "frame/ConstMath.h"
#include "laws/framework/CourbeLoi.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "tensors/ordre2/Tenseur1BH.h"
#include "tensors/ordre2/Tenseur1HH.h"

class MooneyRivlin1D : public Loi_comp_abstraite
{
 public:
  // The mark of a coefficient not given.
  static constexpr double Non_defini() { return -ConstMath::trespetit; }

  // Both coefficients not given, no curve.
  MooneyRivlin1D();
  // Shares registry curves, clones curves defined in place.
  MooneyRivlin1D(const MooneyRivlin1D& a);
  ~MooneyRivlin1D() override = default;

  // Reads "C01= <value or C01_thermo_dependant_ curve> C10= <value or
  // C10_thermo_dependant_ curve>"; a curve ends its record unless C10= follows on it;
  // then the common tail records.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  // Restart record (law data in case 1 only, then the base's part).
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  // Commented template of the block.
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // 1 when the base is complete and both coefficients are given (a value or a curve).
  int TestComplet() override;
  // The small-strain modulus 6 (C10 + C01), with the values last used.
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  // Not available: stops the run.
  double HsurH0(SaveResul*) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new MooneyRivlin1D(*this); }

  // Stress at t+dt (explicit routes).
  void Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, TenseurBB& gijBB_t,
                      TenseurHH& gijHH_t, BaseB& giB, BaseH& giH, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
                      TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB, double& jacobien_0,
                      double& jacobien, TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                      double& module_compressibilite, double& module_cisaillement,
                      const Met_abstraite::Expli_t_tdt& ex) override;
  // Stress at t+dt and its variation per degree of freedom into the tensors d_sigHH
  // points to (owned by the caller, one per entry of d_gijBB_tdt).
  void Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB& giB_t,
                           TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB& giB_tdt, Tableau<BaseB>& d_giB_tdt,
                           BaseH& giH_tdt, Tableau<BaseH>& d_giH_tdt, TenseurBB& epsBB_tdt,
                           Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt,
                           TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                           double& jacobien_0, double& jacobien, Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt,
                           Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca& energ_t,
                           double& module_compressibilite, double& module_cisaillement,
                           const Met_abstraite::Impli& ex) override;
  // Nothing to prepare.
  void CalculGrandeurTravail(const PtIntegMecaInterne&, const Deformation&, Enum_dure, const ThermoDonnee&,
                             const Met_abstraite::Impli*, const Met_abstraite::Expli_t_tdt*,
                             const Met_abstraite::Umat_cont*, const List_io<Ddl_etendu>*,
                             const List_io<const TypeQuelconque*>*) override
  {
  }

  // ------------------------------------------------------------ accessors
  // The values (the last evaluated when a curve is set; Non_defini() when not given).
  double Val_C10() const { return C10; }
  double Val_C01() const { return C01; }
  // The curves of the temperature (null when none; owned when named "_").
  const Courbe1D* Courbe_C10() const { return C10_temperature.get(); }
  const Courbe1D* Courbe_C01() const { return C01_temperature.get(); }

 private:
  // The checks, the coefficients at the point's temperature, sigBH and sigHH_tdt; returns
  // dsigma/deps. A strain with 1 - 2 eps not positive, or a value that is not finite,
  // stops the point (ErrNonConvergence_loiDeComportement).
  double Contrainte(bool implicite, DdlElement& tab_ddl, int nb_var, TenseurBB& epsBB_tdt, TenseurHH& gijHH_tdt,
                    TenseurHH& sigHH_tdt);

  double C10 = Non_defini();  // coefficient of the first-invariant term
  double C01 = Non_defini();  // coefficient of the second-invariant term
  CourbeLoi C10_temperature;  // C10 = f(T), or none
  CourbeLoi C01_temperature;  // C01 = f(T), or none
  // Work tensors of the stress and its variations (overwritten by every call).
  Tenseur1BH epsBH, sigBH, depsBH, travBH;
  Tenseur1HH travHH;
};

#endif
