#ifndef LOI_ORTHO_ELAS3D_H
#define LOI_ORTHO_ELAS3D_H

// 3D orthotropic elastic law (keyword ORTHOELA3D): nine moduli E1 E2 E3 nu12 nu13 nu23
// G12 G13 G23 (values or scalar functions nD) acting in the material frame the
// deformation carries (the frame named nom_repere_associe_ given to the elements by
// repere_anisotropie_). The strain eps^ij is taken to the carried frame, the normal
// stresses come from the inverse of the normal compliance block (inv_loi), the shear
// stresses from 2 G eps', and the stress goes back to the natural basis; optionally only
// its deviatoric or its spherical part is kept.
//
// One law object serves every point of its material: the frame matrices, the stiffness and
// the moduli of the functions are scratch written and read within one point's call, so the
// computations are not reentrant; they allocate nothing once warm.

#include <iosfwd>
#include <string>

#include "laws/framework/Loi_comp_abstraite.h"
#include "laws/orthotropic/SaveResulLoi_ortho_elas3D.h"
#include "laws/orthotropic/TransportRepere.h"

class Fonction_nD;

class Loi_ortho_elas3D : public Loi_comp_abstraite
{
 public:
  // The parameters in their order, and their names.
  enum Parametre { iE1, iE2, iE3, inu12, inu13, inu23, iG12, iG13, iG23, nb_para };
  static const char* Nom_para(int p);
  // Unset marker of a parameter (-ConstMath::trespetit).
  static constexpr double non_defini = -1e-16;

  // Parameters unset (as the registry makes it before reading the block).
  Loi_ortho_elas3D();
  // Constant moduli and a frame name, category CAT_THERMO_MECANIQUE.
  Loi_ortho_elas3D(double E1, double E2, double E3, double nu12, double nu13, double nu23, double G12, double G13,
                   double G23, const std::string& nom_repere);
  // Copies the settings and inv_loi; shares named functions, clones inline ones.
  Loi_ortho_elas3D(const Loi_ortho_elas3D& a);
  Loi_ortho_elas3D& operator=(const Loi_ortho_elas3D&) = delete;
  // Deletes the inline functions.
  ~Loi_ortho_elas3D() override;
  // the stress variations go through those of the strain, the metric and the Jacobian
  bool Tangente_par_metrique() const override { return true; }

  SaveResul* New_et_Initialise() override { return new SaveResulLoi_ortho_elas3D; }
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Loi_ortho_elas3D(*this); }

  // Reads the block: the nine parameters, "nom_repere_associe_" and the optional settings
  // block, then the common tail records.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // 1 when every parameter, cas_calcul and the frame name are defined, else 0 with reasons.
  int TestComplet() override;
  // True when the four convexity conditions hold; warnings when the print level is above 0.
  bool Verif_convexite();
  // Restart record: the law's data in cas 1 (header " ORTHOELAS3D "), then the base's part.
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  // Not available for this law: stop the run.
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  double Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  // No thickness: ConstMath::tresgrand.
  double HsurH0(SaveResul*) const override;
  // Nothing to prepare.
  void CalculGrandeurTravail(const PtIntegMecaInterne&, const Deformation&, Enum_dure, const ThermoDonnee&,
                             const Met_abstraite::Impli*, const Met_abstraite::Expli_t_tdt*,
                             const Met_abstraite::Umat_cont*, const List_io<Ddl_etendu>*,
                             const List_io<const TypeQuelconque*>*) override
  {
  }

  // Quantities offered at the points: REPERE_D_ANISOTROPIE (Op_H) always; with sortie_post
  // also EPS_TRANSPORTEE_ANISO, SIGMA_DANS_ANISO (frame components) and PARA_ORTHO (the
  // nine moduli used). A quantity already listed gets one more slot.
  void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const override;
  // Fills slot decal+1 of each of them for the point of saveResul (zero when the point
  // holds no local records); the flag of absolute components is not used.
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                             std::list<int>& decal) const override;

  // Stress at t+dt (explicit routes).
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
  // Stress and d sigma^ij / d eps_kl in the natural basis of ex (the metric moving with the
  // strain, the frame carried); the first flag is not used. The tangent is that of the
  // complete stress with the moduli held constant.
  void Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                          TenseurBB& delta_epsBB, double& jacobien_0, double& jacobien, TenseurHH& sigHH_tdt,
                          TenseurHHHH& d_sigma_deps, EnergieMeca& energ, const EnergieMeca& energ_t,
                          double& module_compressibilite, double& module_cisaillement,
                          const Met_abstraite::Umat_cont& ex) override;
  bool Calcul_dsigma_deps_fourni() const override { return true; }

  // ------------------------------------------------------------ accessors
  const std::string& NomRepere() const { return nom_repere_associe; }
  int Type_transport() const { return type_transport; }
  int Cas_calcul() const { return cas_calcul; }
  int Sortie_post() const { return sortie_post; }
  double Para(int p) const { return para[p]; }
  const Fonction_nD* Fct_para(int p) const { return fct_para[p]; }
  // The normal stiffness of the constant moduli (built at reading), row i column j, 0-based.
  double Inv_loi(int i, int j) const { return inv_loi[i][j]; }

 private:
  using M3 = TransportRepere::M3;
  // The metric quantities a computation reads, from whichever record it has.
  struct Entrees;
  // The stress part common to the three computations: frame, moduli, frame stress (kept
  // in sig_p), natural stress by cas_calcul, energy and moduli. calcul: the name line.
  void Contrainte(const Entrees& e, TenseurHH& sigHH_tdt, EnergieMeca& energ, double& module_compressibilite,
                  double& module_cisaillement, const char* calcul, const char* calcul_cas);

  double para[nb_para];           // the moduli read (unset: non_defini)
  Fonction_nD* fct_para[nb_para];  // the function of a parameter or null; owned when named "_"
  bool para_constants = true;      // no function among the parameters
  std::string nom_repere_associe;  // name of the frame the law works in
  int cas_calcul = 0;              // 0 complete, 1 deviatoric part only, 2 spherical part only
  double ratio_inf_module_compressibilite = 0.01;  // lower bound of K / K0
  int verification_convexite = 1;  // non-zero: convexity checked at reading and at each computation
  M3 inv_loi;                      // normal stiffness of the constant moduli
  int type_transport = 0;          // 0 contravariant, 1 covariant
  int sortie_post = 0;             // non-zero: the points keep the local strain, stress and moduli

  // ---- scratch of one point's call
  TransportRepere transport;  // carried frame and change-of-basis matrices
  double p_pt[nb_para];       // moduli in force
  M3 rig;                     // their normal stiffness
  M3 eps_nat;                 // eps^ij
  M3 eps_p;                   // eps'^ab
  M3 sig_p;                   // sig'^ab (complete stress)
  M3 sig_nat;                 // sig^ij after cas_calcul
  M3 sig_mixte;               // sig_i^j after cas_calcul
};

#endif
