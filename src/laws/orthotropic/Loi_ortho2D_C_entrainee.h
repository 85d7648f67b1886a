#ifndef LOI_ORTHO2D_C_ENTRAINEE_H
#define LOI_ORTHO2D_C_ENTRAINEE_H

// Plane-stress orthotropic elastic law (keyword ORTHOELA2D_C) of membranes and shells:
// seven moduli E1 E2 E3 nu12 nu13 nu23 G12 (values or scalar functions nD) acting in the
// material frame of two vectors of the surface that the deformation carries (the frame
// named nom_repere_associe_ given to the elements by repere_anisotropie_). The strain
// eps^ij is taken to the carried frame, the two normal stresses come from the plane-stress
// stiffness inv_loi (inverse of the in-plane compliance), the shear from 2 G12 eps'^12, and
// the stress goes back to the natural basis; optionally only its deviatoric or its
// spherical part is kept. The strain across the thickness that makes the normal stress
// zero is computed in closed form from the frame strain and kept per point.
//
// One law object serves every point of its material: the frame matrices, the stiffness and
// the moduli of the functions are scratch written and read within one point's call, so the
// computations are not reentrant; they allocate nothing once warm.

#include <iosfwd>
#include <string>

#include "geometry/Vecteur.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "laws/orthotropic/SaveResulLoi_ortho2D_C_entrainee.h"
#include "laws/orthotropic/TransportRepere.h"

class Fonction_nD;

class Loi_ortho2D_C_entrainee : public Loi_comp_abstraite
{
 public:
  // The parameters in their order, and their names.
  enum Parametre { iE1, iE2, iE3, inu12, inu13, inu23, iG12, nb_para };
  static const char* Nom_para(int p);
  // Unset marker of a parameter (-ConstMath::trespetit).
  static constexpr double non_defini = -1e-16;

  // Parameters unset (as the registry makes it before reading the block).
  Loi_ortho2D_C_entrainee();
  // Constant moduli and a frame name, category CAT_THERMO_MECANIQUE; inv_loi left at zero.
  Loi_ortho2D_C_entrainee(double E1, double E2, double E3, double nu12, double nu13, double nu23, double G12,
                          const std::string& nom_repere);
  // Copies the settings and inv_loi; shares named functions, clones inline ones.
  Loi_ortho2D_C_entrainee(const Loi_ortho2D_C_entrainee& a);
  Loi_ortho2D_C_entrainee& operator=(const Loi_ortho2D_C_entrainee&) = delete;
  // Deletes the inline functions.
  ~Loi_ortho2D_C_entrainee() override;

  SaveResul* New_et_Initialise() override { return new SaveResulLoi_ortho2D_C_entrainee; }
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Loi_ortho2D_C_entrainee(*this); }

  // Reads the block: the seven parameters, "nom_repere_associe_" and the optional settings
  // block, then the common tail records.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // 1 when every parameter, cas_calcul and the frame name are defined, else 0 with reasons.
  int TestComplet() override;
  // True when the four convexity conditions of the moduli hold; warnings when the print
  // level is above 0.
  bool Verif_convexite();
  // Restart record: the law's data in cas 1 (header " ORTHOELA2D_C "), then the base's part.
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  // Not available for this law: stop the run.
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  double Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  // The point's strain across the thickness at t+dt.
  double Eps33BH(SaveResul* saveResul) const override;
  // The law's own strain across the plane (its DEF_EPAISSEUR).
  bool Deformation_hors_plan(const SaveResul* s, double& e33) const override;
  bool Deformation_hors_plan_t(const SaveResul* s, double& e33) const override;
  bool Deformations_hors_plan(const SaveResul* s, double& e33, double& e33_t) const override;
  // The thickness ratio h/h0 that the point's eps33 gives in the law's strain measure
  // (ConstMath::tresgrand without a record of this law).
  double HsurH0(SaveResul* saveResul) const override;
  // h/h0 of the thickness strain; no slope (the thickness strain follows the orthotropic
  // compliance, not the trace alone): its variations are those below.
  bool Rapport_epaisseur(SaveResul* saveResul, double& r, double& pente) const override;
  // d(h/h0) per ddl of the last Calcul_DsigmaHH_tdt, from those of the frame strain, the
  // moduli held; null after another computation.
  const Vecteur* d_Rapport_epaisseur(SaveResul*) const override;
  // The law is itself a plane-stress law: this law.
  Loi_comp_abstraite* Contraintes_planes_de_3D() override { return this; }
  // REPERE_D_ANISOTROPIE and DEF_EPAISSEUR, and with sortie_post EPS_TRANSPORTEE_ANISO,
  // SIGMA_DANS_ANISO and PARA_ORTHO (one more slot when the list holds the quantity).
  void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const override;
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                             std::list<int>& decal) const override;
  // Nothing to prepare.
  void CalculGrandeurTravail(const PtIntegMecaInterne&, const Deformation&, Enum_dure, const ThermoDonnee&,
                             const Met_abstraite::Impli*, const Met_abstraite::Expli_t_tdt*,
                             const Met_abstraite::Umat_cont*, const List_io<Ddl_etendu>*,
                             const List_io<const TypeQuelconque*>*) override
  {
  }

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
  int Verification_convexite() const { return verification_convexite; }
  bool Para_constants() const { return para_constants; }
  double Para(int p) const { return para[p]; }
  const Fonction_nD* Fct_para(int p) const { return fct_para[p]; }
  // The plane-stress stiffness of the constant moduli (built at reading), 0-based.
  double Inv_loi(int i, int j) const { return inv_loi[i][j]; }

 private:
  using M3 = TransportRepere::M3;
  // The metric quantities a computation reads, from whichever record it has.
  struct Entrees;
  // The stress part common to the three computations: frame, moduli, frame stress (kept
  // in sig_p), natural stress by cas_calcul, thickness strain, energy and moduli.
  // calcul: the name line; calcul_cas: the line of a bad cas_calcul; calcul_def: that of
  // an unsupported strain measure.
  void Contrainte(const Entrees& e, TenseurHH& sigHH_tdt, EnergieMeca& energ, double& module_compressibilite,
                  double& module_cisaillement, const char* calcul, const char* calcul_cas, const char* calcul_def);
  // inv_loi of the moduli p (inverse of the in-plane compliance); false when singular.
  static bool Rigidite(const double* p, double res[2][2]);
  // h/h0 of a thickness strain in the law's strain measure: 1/sqrt(1 - 2 eps33) (standard
  // measures; tresgrand when not positive) or exp(eps33) (logarithmic ones); -1 for another
  // measure.
  double Rapport_epaisseur(double eps33) const;
  // eps33 = c[0] eps'11 + c[1] eps'22 of the frame strain under the moduli p (sigma33 = 0).
  static void Coefficients_epaisseur(const double* p, double c[2]);

  double para[nb_para];            // the moduli read (unset: non_defini)
  Fonction_nD* fct_para[nb_para];  // the function of a parameter or null; owned when named "_"
  bool para_constants = true;      // no function among the parameters
  std::string nom_repere_associe;  // name of the frame the law works in
  int cas_calcul = 0;              // 0 complete, 1 deviatoric part only, 2 spherical part only
  int verification_convexite = 1;  // non-zero: convexity checked at reading and at each computation
  double inv_loi[2][2];            // plane-stress stiffness of the constant moduli
  int type_transport = 0;          // 0 contravariant, 1 covariant
  int sortie_post = 0;             // non-zero: the points keep the local strain, stress and moduli

  // ---- scratch of one point's call
  TransportRepere transport;  // carried frame and change-of-basis matrices
  double p_pt[nb_para];       // moduli in force
  double rig[2][2];           // their plane-stress stiffness
  M3 eps_nat;                 // eps^ij
  M3 eps_p;                   // eps'^ab
  M3 sig_p;                   // sig'^ab (complete stress)
  M3 sig_nat;                 // sig^ij after cas_calcul
  M3 sig_mixte;               // sig_i^j after cas_calcul
  Vecteur d_rapport;          // d(h/h0) per ddl of the last implicit computation
  bool d_rapport_valide = false;
};

#endif
