#ifndef ISO_ELAS_SE1D_H
#define ISO_ELAS_SE1D_H

// One-dimensional nonlinear elastic law given by a stress-strain curve (keyword
// ISO_ELAS_SE1D): sigma = f(e), e the mixed strain along the bar at t+dt. By default the
// curve is given on positive strains and extended as an odd function, sigma =
// sign(e) f(|e|) with slope f'(|e|); with "non_symetrique" it is used with the signed
// strain. No history: no per-point record. A Poisson coefficient (0 by default) only feeds
// the reported moduli, computed from the secant modulus. One law object serves every
// point of its material; its computations use its own work tensors, so they are not
// reentrant.

#include "laws/framework/CourbeLoi.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "tensors/ordre2/Tenseur1BH.h"
#include "tensors/ordre2/Tenseur1HH.h"

class Iso_elas_SE1D : public Loi_comp_abstraite
{
 public:
  // No curve, symmetric, nu = 0.
  Iso_elas_SE1D();
  // Shares a registry curve, clones a curve defined in place.
  Iso_elas_SE1D(const Iso_elas_SE1D& a);
  ~Iso_elas_SE1D() override = default;

  // Reads the block: [non_symetrique] f_coefficient <curve name or kind [definition]>
  // [nu= value], then the common tail records.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  // Restart record (law data in case 1 only, then the base's part).
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // 1 when the base is complete and a curve is given.
  int TestComplet() override;
  // The small-strain secant modulus f(1e-12)/1e-12 (whatever the time and the point).
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* s) override;
  // No thickness ratio: ConstMath::tresgrand.
  double HsurH0(SaveResul*) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Iso_elas_SE1D(*this); }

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
  // The curve (null when none; owned by the law when named "_").
  const Courbe1D* F_coefficient() const { return f_coefficient.get(); }
  bool Symetrie() const { return symetrie; }
  double Nu() const { return nu; }

 private:
  // The checks, then sigBH, sigHH_tdt, the energy and the moduli; with derivee the slope
  // ds/de is returned (else 0).
  double Contrainte(bool implicite, DdlElement& tab_ddl, int nb_var, const TenseurHH& sigHH_t,
                    TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB, TenseurHH& gijHH_tdt, TenseurHH& sigHH_tdt,
                    EnergieMeca& energ, const EnergieMeca& energ_t, double& module_compressibilite,
                    double& module_cisaillement);
  // Secant modulus sigma/e at the strain e (at +-1e-12 for a strain below 1e-10).
  double Secante(double e);

  CourbeLoi f_coefficient;  // sigma = f(e): owned when defined in place ("_")
  bool symetrie = true;     // true: odd extension of a curve given on e >= 0
  double nu = 0.;           // Poisson coefficient of the reported moduli
  // Work tensors of the stress and its variations (overwritten by every call).
  Tenseur1BH epsBH, sigBH, depsBH, travBH;
  Tenseur1HH travHH;
};

#endif
