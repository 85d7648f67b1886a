#ifndef PROJECTION_ANISOTROPE_3D_H
#define PROJECTION_ANISOTROPE_3D_H

// Anisotropic projection law (keyword PROJECTION_ANISOTROPE_3D): any 3D law, the internal
// law read inside the block, computes its stress; the stress is taken to the material
// frame the deformation carries (the frame named nom_repere_associe_), each frame
// component is multiplied by one of six coefficients (A1 A2 A3 on the normal components,
// B12 B13 B23 on the shear ones; values or scalar functions nD), and the result comes
// back to the natural basis; optionally only its deviatoric or spherical part is kept.
//
// One law object serves every point of its material: the frame matrices, the coefficients
// in force and the tables receiving the internal law's variations are scratch written and
// read within one point's call, so the computations are not reentrant; they allocate
// nothing once warm.

#include <iosfwd>
#include <list>
#include <string>
#include <vector>

#include "containers/PtrCopie.h"
#include "enums/Enum_proj_aniso.h"
#include "laws/composed/Ponderation_TypeQuelconque.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "laws/orthotropic/SaveResulProjection_anisotrope_3D.h"
#include "laws/orthotropic/TransportRepere.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

class Fonction_nD;

// Copies an internal law by its own virtual copy.
struct CopieLoiInterne
{
  static Loi_comp_abstraite* Nouveau(const Loi_comp_abstraite& s) { return s.Nouvelle_loi_identique(); }
  static bool Dans(Loi_comp_abstraite&, const Loi_comp_abstraite&) { return false; }
};

class Projection_anisotrope_3D : public Loi_comp_abstraite
{
 public:
  // The coefficients in their order, and their names.
  enum Coefficient { iA1, iA2, iA3, iB12, iB13, iB23, nb_coef };
  static const char* Nom_coef(int c);
  // What is taken from the internal law.
  enum Action { CONTRAINTE_ET_TANGENT = 0, CONTRAINTE_UNIQUEMENT = 1, TANGENT_UNIQUEMENT = 2 };

  // Coefficients unset (ConstMath::tresgrand), no internal law.
  Projection_anisotrope_3D();
  // Copies the data; the internal law and the weighting are copied, named functions
  // shared, inline ones cloned.
  Projection_anisotrope_3D(const Projection_anisotrope_3D& a);
  Projection_anisotrope_3D& operator=(const Projection_anisotrope_3D&) = delete;
  // Deletes the inline functions.
  ~Projection_anisotrope_3D() override;
  // as the internal law, whose variations are carried through the metric's alone
  bool Tangente_par_metrique() const override
  {
    return loi_interne.get() != nullptr && loi_interne->Tangente_par_metrique();
  }

  // A record holding a copy of the internal law's record; no internal law stops the run.
  SaveResul* New_et_Initialise() override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Projection_anisotrope_3D(*this); }

  // Reads the block: the projection kind, the six coefficients, "nom_repere_associe_",
  // the internal law up to "fin_loi_interne", the optional settings block and the common
  // tail records, then "fin_loi_projection_anisotrope".
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // 1 when every coefficient, cas_calcul and the frame name are defined, else 0 with reasons.
  int TestComplet() override;
  // Restart record: the law's data and the internal law's in cas 1 (header
  // " PROJECTION_ANISOTROPE_3D "), the internal law's alone in the other cases; then the
  // base's part.
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  // Checks that the quantities the functions read exist at the points and asks the law
  // that can provide them to store them.
  void Verif_et_preparation_acces_grandeurs_locale();
  // Not available for this law: stops the run.
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  // (A1 + A2 + A3)/3 times the internal law's; coefficients given by functions stop the run.
  double Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  double HsurH0(SaveResul*) const override;
  Enum_comp_3D_CP_DP_1D Comportement_3D_CP_DP_1D() override;
  // The internal law's nodal data, then the law's own.
  void Activation_donnees(Tableau<Noeud*>& tabnoeud, bool dilatation, LesPtIntegMecaInterne& lesPtMeca) override;
  // Hands the temperatures (and the thermal strains) to the internal law.
  void RepercuteChangeTemperature(Enum_dure temps) override;
  // The weighting factor of the point, then the internal law's working quantities.
  void CalculGrandeurTravail(const PtIntegMecaInterne& ptintmeca, const Deformation& def, Enum_dure temps,
                             const ThermoDonnee& dTP, const Met_abstraite::Impli* ex_impli,
                             const Met_abstraite::Expli_t_tdt* ex_expli_tdt, const Met_abstraite::Umat_cont* ex_umat,
                             const List_io<Ddl_etendu>* exclure_dd_etend,
                             const List_io<const TypeQuelconque*>* exclure_Q) override;
  // The carried frame always; the frame strain and stress and the coefficients with
  // sortie_post. One more slot per call in each entry of the list.
  void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const override;
  // Fills the slots from the point's record; a quantity the record does not hold is zero.
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                             std::list<int>& decompte) const override;

  // Stress at t+dt (explicit routes).
  void Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, TenseurBB& gijBB_t,
                      TenseurHH& gijHH_t, BaseB& giB, BaseH& giH, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
                      TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB, double& jacobien_0,
                      double& jacobien, TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                      double& module_compressibilite, double& module_cisaillement,
                      const Met_abstraite::Expli_t_tdt& ex) override;
  // Stress at t+dt and its variation per degree of freedom, the coefficients and the
  // weighting held constant (contravariant transport only; a covariant one stops:
  // "cas en attente").
  void Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB& giB_t,
                           TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB& giB_tdt, Tableau<BaseB>& d_giB_tdt,
                           BaseH& giH_tdt, Tableau<BaseH>& d_giH_tdt, TenseurBB& epsBB_tdt,
                           Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt,
                           TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                           double& jacobien_0, double& jacobien, Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt,
                           Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca& energ_t,
                           double& module_compressibilite, double& module_cisaillement,
                           const Met_abstraite::Impli& ex) override;
  // Stress and d sigma^ij / d eps_kl. In the natural basis of ex the metric moves with the
  // strain and the frame is carried; in an orthonormal basis (first flag) the metric is
  // fixed and so is the frame. The tangent is that of the complete projected stress.
  void Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                          TenseurBB& delta_epsBB, double& jacobien_0, double& jacobien, TenseurHH& sigHH_tdt,
                          TenseurHHHH& d_sigma_deps, EnergieMeca& energ, const EnergieMeca& energ_t,
                          double& module_compressibilite, double& module_cisaillement,
                          const Met_abstraite::Umat_cont& ex) override;
  bool Calcul_dsigma_deps_fourni() const override
  {
    return loi_interne.get() != nullptr && loi_interne->Calcul_dsigma_deps_fourni();
  }
  int Nb_lois_tenues() const override { return loi_interne.get() != nullptr ? 1 : 0; }
  Loi_comp_abstraite* Loi_tenue(int) const override { return loi_interne.get(); }

  // ------------------------------------------------------------ accessors
  const std::string& NomRepere() const { return nom_repere_associe; }
  int Type_transport() const { return type_transport; }
  int Cas_calcul() const { return cas_calcul; }
  int Sortie_post() const { return sortie_post; }
  double Coef(int c) const { return coef[c]; }
  const Fonction_nD* Fct_para(int c) const { return fct_para[c]; }
  bool Parametres_constants() const { return parametres_constants; }
  const Loi_comp_abstraite* Loi_interne() const { return loi_interne.get(); }
  Loi_comp_abstraite* Loi_interne() { return loi_interne.get(); }
  int Action_loi_interne() const { return action_loi_interne; }
  double Ratio_inf_module_compressibilite() const { return ratio_inf_module_compressibilite; }

 private:
  using M3 = TransportRepere::M3;
  // The metric quantities a computation reads, from whichever record it has.
  struct Entrees;
  // Frame and coefficients in force, before the internal law is called.
  void Prepare(const Entrees& e, SaveResulProjection_anisotrope_3D& save, const char* calcul);
  // From sig_int (weighted internal stress) on: projection, local records, cas_calcul,
  // energy and moduli.
  void Termine(const Entrees& e, SaveResulProjection_anisotrope_3D& save, double K_int, double G_int,
               TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t, double& module_compressibilite,
               double& module_cisaillement, const char* calcul_cas);
  // The record of the point being computed; another kind stops the run.
  SaveResulProjection_anisotrope_3D& Save(const char* calcul) const;
  // Hands the internal law the point being computed, its record and the strain.
  void Contexte_interne(SaveResulProjection_anisotrope_3D& save);
  // Whether the internal law's contribution is weighted at this point, and by what.
  bool Pondere(const SaveResulProjection_anisotrope_3D& save) const;
  // Reads the settings block, record after record, up to "fin_parametres_reglage_"; true when
  // it gave permet_affichage_.
  bool Lecture_reglages(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD);
  // H_ab times Sp_ab, component by component.
  void Projette(const M3& Sp, M3& Pp) const;

  Enum_proj_aniso type_projection = PROJ_ORTHO;
  double coef[nb_coef];             // the coefficients read (unset: ConstMath::tresgrand)
  Fonction_nD* fct_para[nb_coef];   // the function of a coefficient or null; owned when named "_"
  bool parametres_constants = true;  // no function among the coefficients
  std::string nom_repere_associe;   // name of the frame the law works in
  int cas_calcul = 0;               // 0 complete, 1 deviatoric part only, 2 spherical part only
  double ratio_inf_module_compressibilite = 0.01;  // lower bound of K / K0
  int type_transport = 0;           // 0 contravariant, 1 covariant
  int sortie_post = 0;              // non-zero: the points keep the local strain, stress, coefficients
  PtrCopie<Loi_comp_abstraite, CopieLoiInterne> loi_interne;  // the internal law; owned
  int action_loi_interne = CONTRAINTE_ET_TANGENT;
  PtrCopie<Ponderation_TypeQuelconque> ponderation;  // weighting of the internal law, or null

  // ---- scratch of one point's call
  TransportRepere transport;  // carried frame and change-of-basis matrices
  double h[3][3];             // the coefficients in force as the symmetric matrix H
  double eps_nat[3][3];       // eps^ij
  double g_H[3][3], g_B[3][3], eps_B[3][3];  // the metric and the strain at t+dt
  double sig_int[3][3];       // weighted internal stress
  double sig_int_p[3][3];     // its frame components
  double sig_p[3][3];         // projected frame stress
  double sig_nat[3][3];       // projected natural stress after cas_calcul
  double sig_mixte[3][3];     // its mixed form
  std::vector<Tenseur3HH> d_sig_interne;   // the internal law's variations
  Tableau<TenseurHH*> d_sigHH_interne;     // pointers to them
  Tenseur3HHHH d_sigma_deps_interne;       // the internal law's tangent
  TransportRepere::M3x3 dbeta_eps, dgamma_eps;  // d beta / d eps, d gamma / d eps
  double d_gene[3][3][3][3];               // the projected tangent before symmetrisation
  std::list<SaveResul*> source_ponderation;  // the internal record, for the weighting's function
};

#endif
