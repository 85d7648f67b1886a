#ifndef LOIADDITIVEENSIGMA_H
#define LOIADDITIVEENSIGMA_H

// Additive law (keyword LOI_ADDITIVE_EN_SIGMA): the stress is the sum of the stresses of
// its internal laws, each term optionally weighted by a product of curves of nodal or
// point quantities and by a function of local quantities. Of each internal law the user
// may keep only its stress or only its tangent. Each internal law is computed from its
// own stress at t, kept in the point's record.
//
// A law weighted only by a local function gets an empty curve weighting (factor 1), so
// that the laws, the curve weightings and the local weightings are walked in step.

#include <iosfwd>
#include <list>
#include <vector>

#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "laws/composed/Ponderation.h"
#include "laws/composed/Ponderation_TypeQuelconque.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "points/EnergieMeca.h"

class TenseurHHHH;

class LoiAdditiveEnSigma : public Loi_comp_abstraite
{
 public:
  // What is used of an internal law.
  enum Enumcompletudecalcul
  {
    CONTRAINTE_ET_TANGENT = 0,
    CONTRAINTE_UNIQUEMENT = 1,
    TANGENT_UNIQUEMENT = 2
  };

  // The record of one integration point: per internal law its record, its stress and its
  // energies at t and t+dt and, when weighted, its weight at t and t+dt.
  class SaveResul_LoiAdditiveEnSigma : public Loi_comp_abstraite::SaveResul
  {
   public:
    // Not to be used: prints why and stops the run.
    SaveResul_LoiAdditiveEnSigma();
    // Copies of what is given (null entries stay null); weights 1 when avec_ponder.
    SaveResul_LoiAdditiveEnSigma(const std::list<SaveResul*>& l_des_SaveResul, const std::vector<TenseurHH*>& l_siHH,
                                 const std::vector<TenseurHH*>& l_siHH_t, const std::vector<EnergieMeca>& l_energ_,
                                 const std::vector<EnergieMeca>& l_energ_t_, bool avec_ponder);
    SaveResul_LoiAdditiveEnSigma(const SaveResul_LoiAdditiveEnSigma& a);
    ~SaveResul_LoiAdditiveEnSigma() override;

    SaveResul* Nevez_SaveResul() const override { return new SaveResul_LoiAdditiveEnSigma(*this); }
    SaveResul& operator=(const SaveResul& a) override;
    SaveResul_LoiAdditiveEnSigma& operator=(const SaveResul_LoiAdditiveEnSigma& a)
    {
      operator=(static_cast<const SaveResul&>(a));
      return *this;
    }
    void Lecture_base_info(std::istream& ent, int cas) override;
    void Ecriture_base_info(std::ostream& sort, int cas) override;
    void TdtversT() override;
    void TversTdt() override;
    void Affiche() const override;
    void ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma) override;
    // Each internal record with its internal law (loi: the additive law).
    void Complete_SaveResul(const BlocGen& bloc, const Tableau<Coordonnee>& tab_coor,
                            const Loi_comp_abstraite* loi) override;
    // Not available: prints why and stops the run.
    double Deformation_plastique() override;

    std::list<SaveResul*> liste_des_SaveResul;  // per internal law its record, owned, or null
    std::vector<TenseurHH*> l_sigoHH;           // per internal law its stress at t+dt, owned
    std::vector<TenseurHH*> l_sigoHH_t;         // the same at t
    std::vector<EnergieMeca> l_energ;           // per internal law its energies at t+dt
    std::vector<EnergieMeca> l_energ_t;         // the same at t
    std::vector<double> f_ponder;               // per internal law its weight at t+dt (empty: no weight)
    std::vector<double> f_ponder_t;             // the same at t

   private:
    void Libere();
    void Copie_de(const SaveResul_LoiAdditiveEnSigma& a);
  };

  // No internal law; category and dimension those of the internal laws once read.
  LoiAdditiveEnSigma();
  // Clones the internal laws and the weightings; the work storage is the copy's own.
  LoiAdditiveEnSigma(const LoiAdditiveEnSigma& a);
  LoiAdditiveEnSigma& operator=(const LoiAdditiveEnSigma&) = delete;
  ~LoiAdditiveEnSigma() override;

  // ------------------------------------------------------------ data (LoiAdditiveEnSigma.cc, _lecture.cc)
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  int TestComplet() override;
  // The first internal law's answer; RIEN_COMP_3D_CP_DP_1D without one.
  Enum_comp_3D_CP_DP_1D Comportement_3D_CP_DP_1D() override;
  SaveResul* New_et_Initialise() override;
  void Activation_donnees(Tableau<Noeud*>& tabnoeud, bool dilatation, LesPtIntegMecaInterne& lesPtMeca) override;
  // Weighted sums over the laws whose stress is used.
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  double Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  bool Compressibilite_equivalente_connue() const override;
  // true when every internal law's tangent goes through the metric
  bool Tangente_par_metrique() const override;
  // Not available: prints why and stops the run.
  double HsurH0(SaveResul* saveResul) const override;
  // The thickness ratio (membranes) and the section ratio (bars) of the laws held that give
  // one, weighted by their weights in the stress (the laws
  // whose stress is used); a single one gives its own (MoyenneRapports).
  // (the slope, the mean of the laws' slopes, is that of laws of one stiffness)
  bool Rapport_epaisseur(SaveResul* s, double& r, double& pente) const override;
  // the variation of the last implicit computation: each law's own, or its slope times the
  // variation of its own stress trace, averaged alike
  const Vecteur* d_Rapport_epaisseur(SaveResul* s) const override;
  bool Rapport_section(SaveResul* s, double& r) const override;
  const Vecteur* d_Rapport_section(SaveResul* s) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new LoiAdditiveEnSigma(*this); }
  void IndiquePtIntegMecaInterne(const PtIntegMecaInterne* ptintmeca) override;
  // Gathers the arguments of the local weightings, checks that the internal laws provide
  // them (else stops the run) and asks them to store them.
  void Verif_et_preparation_acces_grandeurs_locale();

  // ------------------------------------------------------------ restart, output (_reprise.cc)
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                             std::list<int>& decompte) const override;
  void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const override;

  // ------------------------------------------------------------ computations (_calculs.cc)
  void Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, TenseurBB& gijBB_t,
                      TenseurHH& gijHH_t, BaseB& giB, BaseH& giH, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
                      TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB, double& jacobien_0,
                      double& jacobien, TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                      double& module_compressibilite, double& module_cisaillement,
                      const Met_abstraite::Expli_t_tdt& ex) override;
  void Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB& giB_t,
                           TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB& giB_tdt, Tableau<BaseB>& d_giB_tdt,
                           BaseH& giH_tdt, Tableau<BaseH>& d_giH_tdt, TenseurBB& epsBB_tdt,
                           Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt,
                           TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                           double& jacobien_0, double& jacobien, Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt,
                           Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca& energ_t,
                           double& module_compressibilite, double& module_cisaillement,
                           const Met_abstraite::Impli& ex) override;
  // The same through the law's d sigma / d eps contracted with the strain variations.
  void Calcul_DsigmaHH_via_eps_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB& giB_t,
                                   TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB& giB_tdt,
                                   Tableau<BaseB>& d_giB_tdt, BaseH& giH_tdt, Tableau<BaseH>& d_giH_tdt,
                                   TenseurBB& epsBB_tdt, Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB,
                                   TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt,
                                   Tableau<TenseurHH*>& d_gijHH_tdt, double& jacobien_0, double& jacobien,
                                   Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt, Tableau<TenseurHH*>& d_sigHH,
                                   EnergieMeca& energ, const EnergieMeca& energ_t, double& module_compressibilite,
                                   double& module_cisaillement, const Met_abstraite::Impli& ex);
  void Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                          TenseurBB& delta_epsBB, double& jacobien_0, double& jacobien, TenseurHH& sigHH_tdt,
                          TenseurHHHH& d_sigma_deps, EnergieMeca& energ, const EnergieMeca& energ_t,
                          double& module_compressibilite, double& module_cisaillement,
                          const Met_abstraite::Umat_cont& ex) override;
  bool Calcul_dsigma_deps_fourni() const override
  {
    for (const Loi_comp_abstraite* l : lois_internes)
      if (!l->Calcul_dsigma_deps_fourni()) return false;
    return !lois_internes.empty();
  }
  int Nb_lois_tenues() const override { return static_cast<int>(lois_internes.size()); }
  Loi_comp_abstraite* Loi_tenue(int i) const override { return lois_internes[i - 1]; }
  // The weights of the point, then each internal law's working quantities.
  void CalculGrandeurTravail(const PtIntegMecaInterne& ptintmeca, const Deformation& def, Enum_dure temps,
                             const ThermoDonnee& dTP, const Met_abstraite::Impli* ex_impli,
                             const Met_abstraite::Expli_t_tdt* ex_expli_tdt, const Met_abstraite::Umat_cont* ex_umat,
                             const List_io<Ddl_etendu>* exclure_dd_etend,
                             const List_io<const TypeQuelconque*>* exclure_Q) override;
  void RepercuteChangeTemperature(Enum_dure temps) override;

  // ------------------------------------------------------------ accessors
  const std::vector<Loi_comp_abstraite*>& Lois_internes() const { return lois_internes; }
  const std::vector<Enumcompletudecalcul>& List_completude_calcul() const { return list_completude_calcul; }
  const std::vector<Ponderation>& List_ponderation() const { return list_ponderation; }
  const std::vector<Ponderation_TypeQuelconque*>& List_ponder_locale() const { return list_ponder_locale; }
  bool Avec_ponderation() const { return avec_ponderation; }
  int Type_calcul() const { return type_calcul; }
  int Tangent_ddl_via_eps() const { return tangent_ddl_via_eps; }

 private:
  // The record of the point being computed; another kind stops the run.
  SaveResul_LoiAdditiveEnSigma& Save(const char* appelant) const;
  // Hands internal law i its record, the point and the strain of the current call.
  void Contexte_interne(Loi_comp_abstraite& loi, SaveResul* save);
  // The stresses of the record at the dimension of sigHH_t, and the sum tensor at that of sigHH_tdt.
  void Prepare_tenseurs(SaveResul_LoiAdditiveEnSigma& save, const TenseurHH& sigHH_t, const TenseurHH& sigHH_tdt);
  // The weight of law i (1 when not weighted).
  double Poids(const SaveResul_LoiAdditiveEnSigma& save, size_t i) const;
  // The ratio of the laws held, of the thickness (section false) or of the section, and, when
  // d is given, the mean of their variations into *d (null when a law has none).
  bool Rapport_compose(SaveResul* s, bool section, double& r, double& pente, const Vecteur** d) const;
  // Deletes the internal laws, the local weightings and the work tensors.
  void Libere();
  // Dimension, category and thermo-dependence from the internal laws (after a restart).
  void Derive_des_lois_internes();

  std::vector<Loi_comp_abstraite*> lois_internes;           // owned, in the command file's order
  std::vector<Enumcompletudecalcul> list_completude_calcul;  // one per internal law
  int type_calcul = 1;                                      // 1 or 2: read, kept, saved
  int tangent_ddl_via_eps = 0;                              // 1: tangent in dof through d sigma / d eps
  bool avec_ponderation = false;
  std::vector<Ponderation> list_ponderation;               // one per internal law when weighted
  std::vector<Ponderation_TypeQuelconque*> list_ponder_locale;  // empty, or one per law (owned or null)
  // ---- work storage of the computations, owned, re-created when a dimension changes
  Tableau<TenseurHH*> d_sigHH_cumul;
  mutable Vecteur d_rapport_somme;  // work of the ratios' variations: their weighted mean
  // the thickness ratio's variation per ddl of the last implicit computation (the laws'
  // weighted mean), valid while d_epaisseur_valide; one law's
  Vecteur d_epaisseur_derniere, d_epaisseur_terme;
  bool d_epaisseur_valide = false;
  TenseurHHHH* d_sigma_deps_inter = nullptr;
  TenseurHHHH* d_sigma_deps_via_eps = nullptr;
  TenseurHH* sig_cumul = nullptr;  // the sum of the stresses
  Met_abstraite::Umat_cont umat_via_eps;  // the record of the route through d sigma / d eps
};

#endif
