#ifndef LOICRITERE_H
#define LOICRITERE_H

// Criterion law (keyword LOI_CRITERE): one internal law, then a criterion applied to its
// result. PLISSEMENT_MEMBRANE: over a plane-stress wrapper of a 3D law, a taut point keeps
// the internal stress, a point wrinkled in one direction carries the uniaxial stress of the
// tension direction (computed by a uniaxial-stress wrapper built from the plane-stress
// one), a slack point carries nothing. PLISSEMENT_BIEL: a bar in compression carries
// nothing. RUPTURE_SIGMA_PRINC and RUPTURE_EPS_PRINC are read and do nothing.
//
// One law object serves every point of its material: the frame, the 1D metric and the
// work tensors are scratch of one point's call. Nothing is allocated once warm.

#include <iosfwd>
#include <list>
#include <map>
#include <memory>
#include <vector>

#include "enums/Enum_Critere_Loi.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Coordonnee.h"
#include "kinematics/Deformation.h"
#include "kinematics/Met_abstraite.h"
#include "laws/composed/Ponderation.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "Resolin/Mat_pleine.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur1HHHH.h"
#include "tensors/ordre4/Tenseur2HHHH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

class LoiContraintesPlanes;
class LoiContraintesPlanesDouble;
class Fonction_nD;
class Courbe1D;
class Ponderation_TypeQuelconque;

class LoiCritere : public Loi_comp_abstraite
{
 public:
  // Which results of an internal law are used.
  enum Enumcompletudecalcul { CONTRAINTE_ET_TANGENT = 0, CONTRAINTE_UNIQUEMENT, TANGENT_UNIQUEMENT };

  // The record of one point: the internal laws' records, their stresses and energies, the
  // wrinkle frame and strains, the wrinkle case and the trigger level.
  class SaveResul_LoiCritere : public Loi_comp_abstraite::SaveResul
  {
   public:
    // Forbidden: prints why and stops the run.
    SaveResul_LoiCritere();
    // Copies of the given records and tensors (null stays null); the caller keeps its own.
    SaveResul_LoiCritere(const std::list<SaveResul*>& l_save, const std::list<TenseurHH*>& l_sig,
                         const std::list<TenseurHH*>& l_sig_t, const std::list<EnergieMeca>& l_en,
                         const std::list<EnergieMeca>& l_en_t, bool avec_ponderation, Enum_Critere_Loi critere);
    SaveResul_LoiCritere(const SaveResul_LoiCritere& a);
    ~SaveResul_LoiCritere() override;

    SaveResul* Nevez_SaveResul() const override { return new SaveResul_LoiCritere(*this); }
    SaveResul& operator=(const SaveResul& a) override;
    void Lecture_base_info(std::istream& ent, int cas) override;
    void Ecriture_base_info(std::ostream& sort, int cas) override;
    void TdtversT() override;
    void TversTdt() override;
    void Affiche() const override;
    void ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma) override;
    void Complete_SaveResul(const BlocGen& bloc, const Tableau<Coordonnee>& tab_coor,
                            const Loi_comp_abstraite* loi) override;
    double Deformation_plastique() override;
    std::map<EnumTypeQuelconque, TypeQuelconque>* Map_type_quelconque() override { return &map_type_quelconque; }
    // The stored typed quantities from the values at t+dt.
    void Mise_a_jour_map_type_quelconque();

    std::vector<SaveResul*> liste_des_SaveResul;  // owned, may hold null
    std::vector<TenseurHH*> l_sigoHH, l_sigoHH_t;  // owned
    std::vector<EnergieMeca> l_energ, l_energ_t;
    std::vector<double> f_ponder, f_ponder_t;
    Tableau<Coordonnee>* V_P_sig = nullptr;    // wrinkle frame at t+dt (absolute), owned
    Tableau<Coordonnee>* V_P_sig_t = nullptr;  // at t
    SaveResul* conteneur1D_pour_plis = nullptr;  // scratch of the one-wrinkle computation
    Coordonnee eps_pli{2}, eps_pli_t{2};
    Enum_Critere_Loi type_de_critere = AUCUN_CRITERE;
    double niveau_declenchement_critere = -1.e-10;
    int cas_cal_plis = 0, cas_cal_plis_t = 0;
    std::map<EnumTypeQuelconque, TypeQuelconque> map_type_quelconque;

   private:
    void Vide();
    void Copie_de(const SaveResul_LoiCritere& a);
  };

  LoiCritere();
  LoiCritere(const LoiCritere& a);
  LoiCritere& operator=(const LoiCritere&) = delete;
  ~LoiCritere() override;

  // ------------------------------------------------------------ reading, printing
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  int TestComplet() override;
  Enum_comp_3D_CP_DP_1D Comportement_3D_CP_DP_1D() override;

  // ------------------------------------------------------------ records and forwarding
  SaveResul* New_et_Initialise() override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new LoiCritere(*this); }
  void Activation_donnees(Tableau<Noeud*>& tabnoeud, bool dilatation, LesPtIntegMecaInterne& lesPtMeca) override;
  void Activation_stockage_grandeurs_quelconques(std::list<EnumTypeQuelconque>& listEnuQuelc) override;
  void Insertion_conteneur_dans_save_result(SaveResul* saveResul) override;
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  double Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  bool Compressibilite_equivalente_connue() const override;
  double HsurH0(SaveResul* saveResul) const override;
  // The thickness ratio (membranes) and the section ratio (bars) of the internal law, with
  // its record: the ratio the criterion leaves there. Its variation is the internal law's
  // while the membrane point is taut, zero while it is slack (its ratio held); a point
  // wrinkled in one direction gives none (its width is free: the element keeps its own
  // update).
  bool Rapport_epaisseur(SaveResul* s, double& r, double& pente) const override;
  const Vecteur* d_Rapport_epaisseur(SaveResul* s) const override;
  bool Rapport_section(SaveResul* s, double& r) const override;
  const Vecteur* d_Rapport_section(SaveResul* s) const override;
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                             std::list<int>& decompte) const override;
  void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const override;
  void IndiquePtIntegMecaInterne(const PtIntegMecaInterne* ptintmeca) override;
  void RepercuteChangeTemperature(Enum_dure temps) override;
  void CalculGrandeurTravail(const PtIntegMecaInterne& ptintmeca, const Deformation& def, Enum_dure temps,
                             const ThermoDonnee& dTP, const Met_abstraite::Impli* ex_impli,
                             const Met_abstraite::Expli_t_tdt* ex_expli_tdt, const Met_abstraite::Umat_cont* ex_umat,
                             const List_io<Ddl_etendu>* exclure_dd_etend,
                             const List_io<const TypeQuelconque*>* exclure_Q) override;

  // ------------------------------------------------------------ computations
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
  // also the bar's wrapper built from the membrane's
  void Impose_mesure(Enum_type_deformation m) override;

  // ------------------------------------------------------------ accessors
  Enum_Critere_Loi Type_critere() const { return type_critere; }
  int Choix_methode_cal_plis_memb() const { return choix_methode_cal_plis_memb_; }
  int Choix_calcul_epaisseur() const { return choix_calcul_epaisseur_si_relachement_complet_; }
  double Niveau_declenchement_defaut() const { return niveau_declenchement_defaut; }
  int Nb_lois_internes() const { return static_cast<int>(lois_internes.size()); }
  const Loi_comp_abstraite* Loi_interne(int i) const { return lois_internes[i]; }
  const LoiContraintesPlanesDouble* Loi_1D_CP2() const { return loi_1D_CP2.get(); }
  const LoiContraintesPlanes* Loi_CP() const { return loi_CP; }

 protected:
  // Applies the criterion to the internal law's result; 0 failed, 1 unchanged, 2 released,
  // 3 stress and tangent recomputed.
  int Critere(TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
              double& jacobien_0, double& jacobien, TenseurHH& sigHH, TenseurHHHH& d_sigma_deps, EnergieMeca& energ,
              const EnergieMeca& energ_t, double& module_compressibilite, double& module_cisaillement,
              const Met_abstraite::Umat_cont& ex);
  // Before the internal law (second one-wrinkle method): the strain increment measured from
  // the strain the wrapper's 3D law saw at t; the caller's increment kept in delta_epsBB_sauve.
  int Pre_Critere(const TenseurBB& DepsBB, const TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
                  const Met_abstraite::Expli_t_tdt* ex_expli, const Met_abstraite::Impli* ex_impli,
                  const Met_abstraite::Umat_cont* ex_umat);
  void Pre_Critere_plis_membrane(const TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
                                 const Met_abstraite::Expli_t_tdt* ex_expli, const Met_abstraite::Impli* ex_impli,
                                 const Met_abstraite::Umat_cont* ex_umat);
  // The caller's increment back after the computation, when the pre-treatment changed it.
  void Restaure_increment(TenseurBB& delta_epsBB);
  int Critere_plis_membrane(TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
                            double& jacobien_0, double& jacobien, TenseurHH& sigHH, TenseurHHHH& d_sigma_deps, EnergieMeca& energ,
                            const EnergieMeca& energ_t, double& module_compressibilite,
                            double& module_cisaillement, const Met_abstraite::Umat_cont& ex);
  int Critere_plis_biel(TenseurBB& epsBB_tdt, TenseurHH& sigHH, TenseurHHHH& d_sigma_deps,
                        const Met_abstraite::Umat_cont& ex);
  // The frame stored in V (absolute vectors) seen in the base gB/gH: V_P and gamma_.
  void Repere_depuis(const Tableau<Coordonnee>& V, const BaseB& gB, const BaseH& gH);
  // Principal analysis of the membrane stress; sets the frame, V_P_sig and cas_cal_plis.
  int Calcul_directions_plis(const TenseurBB& epsBB_tdt, const TenseurHH& sigHH, const Met_abstraite::Umat_cont& ex,
                             bool avec_calcul);
  // The stress of a point wrinkled in one direction (uniaxial along the first frame vector).
  void Premie_type_calcul_en_un_pli(TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                                    TenseurBB& delta_epsBB, EnergieMeca& energ, const EnergieMeca& energ_t,
                                    double& module_compressibilite, double& module_cisaillement, TenseurHH& sigHH,
                                    TenseurHHHH& d_sigma_deps, const Met_abstraite::Umat_cont& ex);
  // The same by the uniaxial wrapper in 3D along the wrinkle frame: stress and tangent are
  // the in-plane part of its 3D result, with the turn of the frame.
  void Deuxieme_type_calcul_en_un_pli(TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                                      TenseurBB& delta_epsBB, double& jacobien_0, double& jacobien,
                                      EnergieMeca& energ, const EnergieMeca& energ_t, double& module_compressibilite,
                                      double& module_cisaillement, TenseurHH& sigHH, TenseurHHHH& d_sigma_deps,
                                      const Met_abstraite::Umat_cont& ex);
  // Stress variations of the one-wrinkle state from the internal law's (in d_sigHH) and
  // the strain variations: the axial part and the turn of the frame.
  // With D_fixe, the axial part is D_fixe : d_eps (the tangent of the frame held fixed).
  void Variations_un_pli(Tableau<TenseurHH*>& d_sigHH, const Tableau<TenseurBB*>& d_epsBB,
                         const TenseurHHHH* D_fixe = nullptr) const;
  // s_pli, d_pli, eps12_pli and rotation_pli of the one-wrinkle state just computed, with the
  // turn of the frame added to d_sigma_deps when the internal tangent is known.
  void Rotation_un_pli(const TenseurBB& epsBB_tdt, double s, double d, TenseurHHHH& d_sigma_deps);
  // Traces of a one-wrinkle computation: the frame, the stress and strain in it (before),
  // the stress, tangent and stress increment in g_i (after).
  void Trace_repere_un_pli(const TenseurHH& sigHH, const TenseurBB& epsBB_tdt, const Met_abstraite::Umat_cont& ex) const;
  void Trace_fin_un_pli(const char* titre_tangent, const TenseurHH& sigHH, const TenseurHHHH& d_sigma_deps,
                        const TenseurBB& delta_epsBB) const;
  // The 1D metric of the wrinkle direction, for the uniaxial wrapper.
  void Creation_metrique_1D();
  // Strain and stress at t in the wrinkle frame; eps_pli.
  void Passage_2_vers_1(const TenseurHH& sigHH_t, const TenseurBB& DepsBB, const TenseurBB& epsBB_tdt,
                        const TenseurBB& delta_epsBB, bool avec_eps11, Coordonnee& eps_pli);
  SaveResul_LoiCritere& Save_en_cours() const { return *static_cast<SaveResul_LoiCritere*>(saveResul_en_cours); }
  // Internal laws' context before each call.
  void Contexte_interne(std::size_t i, SaveResul_LoiCritere& save);
  void Derive_de_lois_internes();
  // Rebuilds loi_CP and loi_1D_CP2 from the internal law (membranes).
  void Construit_wrappers_membrane();
  void Dimensionne_sigma(TenseurHH*& t, int dim);
  // The totals of an entry (sum of the stresses, moduli, energies) set to zero.
  void Initialise_totaux(int dim, double& module_compressibilite, double& module_cisaillement, EnergieMeca& energ);
  // The weight of internal law i (1 without weighting).
  double Poids(std::size_t i) const;
  // Law i's stress, moduli and energies added, times w, into the totals, and kept as its
  // stress at t+dt; a tangent-only law keeps a zero stress and zero energies.
  void Cumule_contrainte(std::size_t i, Enumcompletudecalcul mode, double w, const TenseurHH& sig, double K, double G,
                         SaveResul_LoiCritere& save, double& module_compressibilite, double& module_cisaillement,
                         EnergieMeca& energ);
  void Lecture_parametres_controle(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD);
  void Lecture_niveau_declenchement(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                    LesFonctions_nD& lesFonctionsnD);

  // ------------------------------------------------------------ data
  Enum_Critere_Loi type_critere = AUCUN_CRITERE;
  int choix_methode_cal_plis_memb_ = 1;
  LoiContraintesPlanes* loi_CP = nullptr;  // the internal law itself (membranes)
  std::unique_ptr<LoiContraintesPlanesDouble> loi_1D_CP2;
  double niveau_declenchement_defaut = -1.e-10;
  bool avecNiveauSigmaI_mini_pour_plis_ = false;
  std::unique_ptr<Ponderation_TypeQuelconque> ponder_grandeurs_globales;  // level factor from global quantities
  std::list<SaveResul*> save_pour_fonction{nullptr};  // the point's record, for that function
  std::unique_ptr<Ponderation> ponder_grandeurs;  // level factor from curves of quantities
  Courbe1D* ponder_temps = nullptr;  // level factor from a curve of time; owned when named "_"
  int choix_calcul_epaisseur_si_relachement_complet_ = 1;
  mutable Vecteur d_rapport_nul;  // the variation of a slack point's ratio
  Fonction_nD* recalcul_dir_plis_ = nullptr;  // choice of the wrinkle frame; owned when named "_"
  Loi_comp_abstraite* loi_3D_rupture = nullptr;  // the internal law (rupture kinds)
  std::vector<Loi_comp_abstraite*> lois_internes;  // owned
  std::vector<Enumcompletudecalcul> completude_calcul;
  int type_calcul_additif = 1;
  bool avec_ponderation = false;
  std::vector<Ponderation> ponderations_par_loi;  // one per internal law when avec_ponderation
  std::vector<double> coef_ponderation_par_loi;
  std::list<EnumTypeQuelconque> grandeurs_stockees;  // DIRECTION_PLI, INDIC_CAL_PLIS

  // ---- work of the computations
  Tableau<TenseurHH*> tab_sigma_travail;  // owned
  TenseurHHHH* d_sigma_deps_travail = nullptr;  // owned
  TenseurHH* sig_somme = nullptr;  // owned, of the caller's dimension
  // ---- wrinkle frame of the current point
  double V_P[2][2] = {{1., 0.}, {0., 1.}};  // local components of the frame vectors (beta)
  double gamma_[2][2] = {{1., 0.}, {0., 1.}};  // frame vector a dotted with g_i
  double lambda_[2] = {0., 0.};  // principal stresses
  double e_[2] = {0., 0.};       // principal strains
  Mat_pleine beta_3D{3, 3, 0.}, gamma_3D{3, 3, 0.};
  // ---- 1D metric of the wrinkle direction
  BaseB giB_1D{3, 1};
  BaseH giH_1D{3, 1};
  Tenseur1BB gijBB_1D;
  Tenseur1HH gijHH_1D;
  double jacobien_0_1D = 1., jacobien_t_1D = 1., jacobien_tdt_1D = 1.;
  Met_abstraite::Umat_cont umat_1D;
  Tenseur1HH sig_HH_t_1D, sig_HH_1D;
  Tenseur1BB DepsBB_1D, epsBB_1D, delta_epsBB_1D;
  Tenseur1HHHH d_sigma_deps_1D;
  Tenseur2HHHH d_interne_2D;
  bool critere_tangent_3D = false;  // the criterion is given the internal law's tangent
  // the last one-wrinkle state: 1D stress and tangent, eps'12, whether the frame turns
  double s_pli = 0., d_pli = 0., eps12_pli = 0.;
  bool rotation_pli = false;
  bool repere_recalcule = true;  // the frame of this call comes from the stress
  // ---- second one-wrinkle method
  Tenseur2BB delta_epsBB_sauve, eps_mecaBB_t_2D;
  Tenseur2HH eps_mecaHH_t_2D;
  bool increment_modifie = false;  // the pre-treatment changed the caller's increment
  Tenseur3HH sigHH_t_3D, sigHH_3D;
  Tenseur3BB DepsBB_3D, epsBB_3D, delta_epsBB_3D;
  Tenseur3HHHH d_sig_deps_3D_HHHH;
  BaseB ViB{3, 3};
  BaseH ViH{3, 3};
  Deformation::Stmet met_vide, met_00, met_t, met_tdt;  // the internal law's tangent, for the turn of the frame
};

#endif
