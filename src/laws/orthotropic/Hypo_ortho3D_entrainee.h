#ifndef HYPO_ORTHO3D_ENTRAINEE_H
#define HYPO_ORTHO3D_ENTRAINEE_H

// 3D orthotropic hypoelastic law (keyword HYPO_ORTHO3D): over a step the stress of t,
// carried to t+dt by an objective rule (type_derivee: -1 Jaumann, 0 Rivlin, 1 Oldroyd),
// receives an increment that is orthotropic-linear in the strain increment, both taken in
// the material frame the deformation carries (the frame named nom_repere_associe_ given to
// the elements by repere_anisotropie_): nine tangent moduli E1 E2 E3 nu12 nu13 nu23 G12 G13
// G23 (values or scalar functions nD), the normal part by the inverse of the normal
// compliance block, the shear part 2 G Deps'. Optionally only the deviatoric or the
// spherical part of the stress is kept.
//
// One law object serves every point of its material: the frame matrices, the stiffness,
// the carried stress and the moduli of the functions are scratch written and read within
// one point's call, so the computations are not reentrant; they allocate nothing once warm.

#include <iosfwd>
#include <string>

#include "laws/framework/Loi_comp_abstraite.h"
#include "laws/orthotropic/SaveResulHypo_ortho3D_entrainee.h"
#include "laws/orthotropic/TransportRepere.h"

class Fonction_nD;

class Hypo_ortho3D_entrainee : public Loi_comp_abstraite
{
 public:
  // The parameters in their order, and their names.
  enum Parametre { iE1, iE2, iE3, inu12, inu13, inu23, iG12, iG13, iG23, nb_para };
  static const char* Nom_para(int p);
  // Unset marker of a parameter (-ConstMath::trespetit).
  static constexpr double non_defini = -1e-16;

  // Parameters unset (as the registry makes it before reading the block).
  Hypo_ortho3D_entrainee();
  // Copies the settings and inv_loi; shares named functions, clones inline ones.
  Hypo_ortho3D_entrainee(const Hypo_ortho3D_entrainee& a);
  Hypo_ortho3D_entrainee& operator=(const Hypo_ortho3D_entrainee&) = delete;
  // Deletes the inline functions.
  ~Hypo_ortho3D_entrainee() override;
  // the stress variations go through those of the strain, the metric and the Jacobian
  bool Tangente_par_metrique() const override { return true; }

  SaveResul* New_et_Initialise() override { return new SaveResulHypo_ortho3D_entrainee; }
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Hypo_ortho3D_entrainee(*this); }

  // Reads the block: the nine parameters, "nom_repere_associe_" and the optional settings
  // block, then the common tail records.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // 1 when every parameter, cas_calcul and the frame name are defined, else 0 with reasons.
  int TestComplet() override;
  // Restart record: the law's data in cas 1 (header " ORTHOELAS3D "), then the base's part.
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  // Not available for this law: stops the run.
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  // (1/r1 + 1/r2 + 1/r3)/9, r the row sums of the compliance; stops when a parameter is a
  // function.
  double Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  // No thickness: ConstMath::tresgrand.
  double HsurH0(SaveResul*) const override;
  // REPERE_D_ANISOTROPIE always; with sortie_post the frame strain, stress, their
  // increments and the moduli.
  void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const override;
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* s,
                             std::list<int>& decal) const override;
  // Nothing to prepare.
  void CalculGrandeurTravail(const PtIntegMecaInterne&, const Deformation&, Enum_dure, const ThermoDonnee&,
                             const Met_abstraite::Impli*, const Met_abstraite::Expli_t_tdt*,
                             const Met_abstraite::Umat_cont*, const List_io<Ddl_etendu>*,
                             const List_io<const TypeQuelconque*>*) override
  {
  }

  // Stress at t+dt: the stress of t carried, plus the frame increment.
  void Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, TenseurBB& gijBB_t,
                      TenseurHH& gijHH_t, BaseB& giB, BaseH& giH, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
                      TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB, double& jacobien_0,
                      double& jacobien, TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                      double& module_compressibilite, double& module_cisaillement,
                      const Met_abstraite::Expli_t_tdt& ex) override;
  // Stress at t+dt and its variation per degree of freedom (contravariant transport only;
  // a covariant one stops: "cas en attente").
  void Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB& giB_t,
                           TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB& giB_tdt, Tableau<BaseB>& d_giB_tdt,
                           BaseH& giH_tdt, Tableau<BaseH>& d_giH_tdt, TenseurBB& epsBB_tdt,
                           Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt,
                           TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                           double& jacobien_0, double& jacobien, Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt,
                           Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca& energ_t,
                           double& module_compressibilite, double& module_cisaillement,
                           const Met_abstraite::Impli& ex) override;
  // Stress and d sigma^ij / d eps_kl (the metric moving with the strain, the strain and the
  // stress of t fixed). en_base_orthonormee: the stress of t enters without transport. The
  // tangent leaves out the deviatoric or spherical projection and the moduli's functions.
  void Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                          TenseurBB& delta_epsBB, double& jacobien_0, double& jacobien, TenseurHH& sigHH_tdt,
                          TenseurHHHH& d_sigma_deps, EnergieMeca& energ, const EnergieMeca& energ_t,
                          double& module_compressibilite, double& module_cisaillement,
                          const Met_abstraite::Umat_cont& ex) override;
  bool Calcul_dsigma_deps_fourni() const override { return true; }

  // ------------------------------------------------------------ accessors
  const std::string& NomRepere() const { return nom_repere_associe; }
  int Type_transport() const { return type_transport; }
  int Type_derivee() const { return type_derivee; }
  int Cas_calcul() const { return cas_calcul; }
  int Sortie_post() const { return sortie_post; }
  bool Para_constants() const { return para_constants; }
  double Para(int p) const { return para[p]; }
  const Fonction_nD* Fct_para(int p) const { return fct_para[p]; }
  // The normal stiffness of the constant moduli, row i column j, 0-based.
  double Inv_loi(int i, int j) const { return inv_loi[i][j]; }

 private:
  using M3 = TransportRepere::M3;
  // The metric quantities a computation reads, from whichever record it has.
  struct Entrees;
  // The stress update common to the three computations (see the .cc).
  void Mise_a_jour(const Entrees& e, TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                   double& module_compressibilite, double& module_cisaillement, const char* calcul,
                   const char* calcul_cas);

  double para[nb_para];           // the moduli read (unset: non_defini); a function's value goes to p_pt
  Fonction_nD* fct_para[nb_para];  // the function of a parameter or null; owned when named "_"
  bool para_constants = true;      // no function among the parameters
  int type_derivee = -1;           // -1 Jaumann, 0 Rivlin, 1 Oldroyd
  std::string nom_repere_associe;  // name of the frame the law works in
  int cas_calcul = 0;              // 0 complete, 1 deviatoric part only, 2 spherical part only
  M3 inv_loi;                      // normal stiffness of the constant moduli
  int type_transport = 0;          // 0 contravariant, 1 covariant
  int sortie_post = 0;             // non-zero: the points keep the frame quantities

  // ---- scratch of one point's call
  TransportRepere transport;  // carried frame and change-of-basis matrices
  double p_pt[nb_para];       // moduli in force
  M3 rig;                     // their normal stiffness
  M3 g_H, g_B;                // metric at t+dt
  M3 sigt_B;                  // sig_t_ij (covariant stress of t, lowered with the metric of t)
  M3 sigt_H;                  // sig_t^ij
  M3 s_mixte;                 // carried stress of t, s_i^j
  M3 s_HH;                    // carried stress of t, s^ij
  M3 Deps_B;                  // Deps_ij
  M3 Deps_nat;                // Deps^ij
  M3 Deps_p;                  // Deps'^ab
  M3 Dsig_p;                  // Dsig'^ab
  M3 Dsig_nat;                // Dsig^ij
  M3 sig_nat;                 // sig^ij after cas_calcul
  M3 sig_mixte;               // sig_i^j after cas_calcul
};

#endif
