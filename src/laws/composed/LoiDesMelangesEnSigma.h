#ifndef LOIDESMELANGESENSIGMA_H
#define LOIDESMELANGESENSIGMA_H

// Mixture law (keyword LOI_DES_MELANGES_EN_SIGMA): two internal mechanical laws whose
// stresses are mixed by a proportion p in [0, 1] computed at each point,
// sigma = A (p sigma1 + (1 - p) sigma2) (total mixture), or the same on the stress
// increments accumulated from step to step (incremental mixture). The proportion comes
// from one quantity (nodal, or of the integration point) optionally through a curve
// (first form, type_melange 1 or 2), or from a product of a function nD of global
// quantities, a curve of time and curves of degrees of freedom (second form, 3 or 4).
//
// One law object serves every point of its material: proportion_courante and the work
// tensors are scratch of one call; the state of a point lives in its record.

#include <iosfwd>
#include <list>
#include <memory>

#include "containers/Tableau.h"
#include "enums/Ddl_enum_etendu.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "points/EnergieMeca.h"

class Courbe1D;
class Fonction_nD;
class Ponderation;
class Ponderation_temps;
class TenseurHHHH;

class LoiDesMelangesEnSigma : public Loi_comp_abstraite
{
 public:
  // The record of one integration point: per internal law its record, its own stress at
  // t+dt and t, its weighted contribution at t+dt and t, its energies; the proportion.
  class SaveResul_LoiDesMelangesEnSigma : public Loi_comp_abstraite::SaveResul
  {
   public:
    // Not to be used: prints why and stops the run.
    SaveResul_LoiDesMelangesEnSigma();
    // Clones of the given records and tensors (null stays null), copies of the energies;
    // proportions 1, flags off.
    SaveResul_LoiDesMelangesEnSigma(const std::list<SaveResul*>& saves, const std::list<TenseurHH*>& sig,
                                    const std::list<TenseurHH*>& sig_t, const std::list<TenseurHH*>& J,
                                    const std::list<TenseurHH*>& J_t, const std::list<EnergieMeca>& energ,
                                    const std::list<EnergieMeca>& energ_t, int type_evol);
    // Deep copy.
    SaveResul_LoiDesMelangesEnSigma(const SaveResul_LoiDesMelangesEnSigma& a);
    ~SaveResul_LoiDesMelangesEnSigma() override;

    SaveResul* Nevez_SaveResul() const override { return new SaveResul_LoiDesMelangesEnSigma(*this); }
    // From a record of this class: values copied in place when the shapes agree, else
    // clones of the source's entries.
    SaveResul& operator=(const SaveResul& a) override;
    SaveResul_LoiDesMelangesEnSigma& operator=(const SaveResul_LoiDesMelangesEnSigma& a)
    {
      operator=(static_cast<const SaveResul&>(a));
      return *this;
    }
    // " S_R_LoiMeSig ", the proportion at t, the flags, then per law its record, its
    // stress and contribution at t and its energies; the reader then rolls back.
    void Lecture_base_info(std::istream& ent, int cas) override;
    void Ecriture_base_info(std::ostream& sort, int cas) override;
    void TdtversT() override;
    void TversTdt() override;
    void Affiche() const override;
    void ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma) override;
    // Each internal record completed with its law (loi: the mixture).
    void Complete_SaveResul(const BlocGen& bloc, const Tableau<Coordonnee>& tab_coor,
                            const Loi_comp_abstraite* loi) override;
    // Not available: prints why and stops the run.
    double Deformation_plastique() override;

    std::list<SaveResul*> liste_des_SaveResul;  // per law its record, owned, null when none
    std::list<TenseurHH*> l_sigoHH;    // per law its own stress at t+dt, owned
    std::list<TenseurHH*> l_sigoHH_t;  // the same at t
    std::list<TenseurHH*> J_sigoHH;    // per law its weighted contribution at t+dt, owned
    std::list<TenseurHH*> J_sigoHH_t;  // the same at t
    std::list<EnergieMeca> l_energ;    // per law its energies at t+dt (unweighted)
    std::list<EnergieMeca> l_energ_t;  // the same at t
    double proportion = 1.;            // p at t+dt
    double proportion_t = 1.;          // p at t
    // 0 p free; 1 p never increases; 2 p does not increase within an increment
    int type_evol_prop = 0;
    bool deja_actif_sur_iter[2] = {false, false};  // activity flags of laws 1 and 2
  };

  LoiDesMelangesEnSigma();
  // Copies the data and clones the internal laws; the work storage starts afresh.
  LoiDesMelangesEnSigma(const LoiDesMelangesEnSigma& a);
  LoiDesMelangesEnSigma& operator=(const LoiDesMelangesEnSigma&) = delete;
  ~LoiDesMelangesEnSigma() override;

  // ------------------------------------------------------------ data (LoiDesMelangesEnSigma_lecture.cc)
  // Reads the proportion (first or second form), the two laws and the common tail.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  // Restart record; after reading, dimension, category and thermal dependence come from
  // the internal laws, as after the command file.
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;

  // ------------------------------------------------------------ (LoiDesMelangesEnSigma.cc)
  void Affiche() const override;
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // 1 when this law and both internal laws are complete.
  int TestComplet() override;
  // The first internal law's answer; RIEN_COMP_3D_CP_DP_1D without it.
  Enum_comp_3D_CP_DP_1D Comportement_3D_CP_DP_1D() override;
  // A new record of one point, owned by the caller.
  SaveResul* New_et_Initialise() override;
  void Activation_donnees(Tableau<Noeud*>& tabnoeud, bool dilatation, LesPtIntegMecaInterne& lesPtMeca) override;
  // p E1 + (1 - p) E2 with the record's proportion (A not applied); the same for the bulk.
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  double Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  bool Compressibilite_equivalente_connue() const override;
  // true when both internal laws' tangents go through the metric
  bool Tangente_par_metrique() const override;
  // Not available: stops the run.
  double HsurH0(SaveResul* saveResul) const override;
  // The strain across the plane of the internal laws that both solve one, weighted by the
  // record's proportion (their common value when they agree), in the measure of law 1.
  bool Deformation_hors_plan(const SaveResul* s, double& e33) const override;
  bool Deformation_hors_plan_t(const SaveResul* s, double& e33) const override;
  Enum_type_deformation Mesure_hors_plan() const override;
  // The thickness ratio (membranes) and the section ratio (bars) of the laws held that give
  // one, weighted by their weights in the stress; a single one gives its own (MoyenneRapports).
  // (the slope, the mean of the laws' slopes, is that of laws of one stiffness)
  bool Rapport_epaisseur(SaveResul* s, double& r, double& pente) const override;
  // the variation of the last implicit computation: each law's own, or its slope times the
  // variation of its own stress trace, averaged alike
  const Vecteur* d_Rapport_epaisseur(SaveResul* s) const override;
  bool Rapport_section(SaveResul* s, double& r) const override;
  const Vecteur* d_Rapport_section(SaveResul* s) const override;
  // The mixture's quantities first, then those of law 1 and law 2.
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                             std::list<int>& decompte) const override;
  void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new LoiDesMelangesEnSigma(*this); }
  void IndiquePtIntegMecaInterne(const PtIntegMecaInterne* ptintmeca) override;

  // ------------------------------------------------------------ computations (LoiDesMelangesEnSigma_calculs.cc)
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
    return lois_internes1 != nullptr && lois_internes2 != nullptr && lois_internes1->Calcul_dsigma_deps_fourni() &&
           lois_internes2->Calcul_dsigma_deps_fourni();
  }
  int Nb_lois_tenues() const override { return 2; }
  Loi_comp_abstraite* Loi_tenue(int i) const override { return i == 1 ? lois_internes1.get() : lois_internes2.get(); }
  // The point's proportion into the record, then the internal laws' own quantities.
  void CalculGrandeurTravail(const PtIntegMecaInterne& ptintmeca, const Deformation& def, Enum_dure temps,
                             const ThermoDonnee& dTP, const Met_abstraite::Impli* ex_impli,
                             const Met_abstraite::Expli_t_tdt* ex_expli_tdt, const Met_abstraite::Umat_cont* ex_umat,
                             const List_io<Ddl_etendu>* exclure_dd_etend,
                             const List_io<const TypeQuelconque*>* exclure_Q) override;
  // Hands the temperatures (and thermal strains) to both internal laws.
  void RepercuteChangeTemperature(Enum_dure temps) override;

  // ------------------------------------------------------------ accessors
  const Loi_comp_abstraite* Loi_interne1() const { return lois_internes1.get(); }
  const Loi_comp_abstraite* Loi_interne2() const { return lois_internes2.get(); }
  int Type_melange() const { return type_melange; }
  double Coef_A() const { return A; }
  const Ddl_enum_etendu& Grandeur_proportion() const { return grandeur_proportion; }
  bool Valeur_aux_noeuds() const { return valeur_aux_noeuds; }
  const Courbe1D* C_proport() const { return c_proport; }
  const Fonction_nD* NiveauF_grandeurND() const { return niveauF_grandeurND; }
  const Ponderation* NiveauF_ddl_etendu() const { return niveauF_ddl_etendu.get(); }
  const Ponderation_temps* NiveauF_temps() const { return niveauF_temps.get(); }
  const Tableau<int>& Calcule_si_prop_non_nulle() const { return calcule_si_prop_non_nulle; }

 private:
  // The three stress operations share this frame; appel calls the internal law's own
  // operation of the same kind with the given stress at t, result, energies and moduli.
  enum class Operation { sigma, dsigma, dsigma_deps };
  template <class Appel>
  void Melange(Operation op, TenseurHH& sigHH_t, TenseurHH& sigHH_tdt, EnergieMeca& energ,
               double& module_compressibilite, double& module_cisaillement, Tableau<TenseurHH*>* d_sigHH,
               TenseurHHHH* d_sigma_deps, Appel appel);
  // Whether law i (1 or 2) is computed with the proportion p, flags updated.
  bool A_calculer(int i, double p, SaveResul_LoiDesMelangesEnSigma& save) const;
  // The record of the point being computed; another kind stops the run.
  SaveResul_LoiDesMelangesEnSigma& Save(const char* appelant) const;
  // Dimension, category and thermal dependence from the internal laws.
  void Derive_des_lois_internes();
  // Deformation_hors_plan at t+dt or at t (a_t).
  bool Hors_plan(const SaveResul* s, bool a_t, double& e33) const;
  // The ratio of the laws held, of the thickness (section false) or of the section, and, when
  // d is given, the mean of their variations into *d (null when a law has none).
  bool Rapport_compose(SaveResul* s, bool section, double& r, double& pente, const Vecteur** d) const;
  // The first-form value of the proportion, before bounding.
  double Valeur_premiere_forme(const PtIntegMecaInterne& ptintmeca, const Deformation& def, Enum_dure temps,
                               const ThermoDonnee& dTP, const SaveResul_LoiDesMelangesEnSigma& save) const;
  // The proportion at the point, bounded to [0, 1] and capped as its kind of evolution asks,
  // from the quantities of the last CalculGrandeurTravail.
  double Proportion(const PtIntegMecaInterne& ptintmeca, const Deformation& def,
                    SaveResul_LoiDesMelangesEnSigma& save);
  // Whether the proportion reads a strain quantity of the point (def_equivalente, ...), and
  // the point quantity of the first form (1 to 5: def_equivalente, def_duale_mises,
  // def_duale_mises_maxi, Spherique_eps, Spherique_sig; 0 another); both found once.
  bool Proportion_de_deformation() const;
  int Quantite_du_point() const;
  // The stress frame once, with the proportion of the record.
  template <class Appel>
  void Melange_une_fois(Operation op, TenseurHH& sigHH_t, TenseurHH& sigHH_tdt, EnergieMeca& energ,
                        double& module_compressibilite, double& module_cisaillement, Tableau<TenseurHH*>* d_sigHH,
                        TenseurHHHH* d_sigma_deps, Appel& appel);
  // Reading of the second form's list and functions.
  void Lecture_seconde_forme(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD);
  // Reading of "type_melange= n" on the current record.
  void Lecture_type_melange(UtilLecture* entreePrinc);

  std::unique_ptr<Loi_comp_abstraite> lois_internes1;  // first law (weight p), owned
  std::unique_ptr<Loi_comp_abstraite> lois_internes2;  // second law (weight 1 - p), owned
  Tableau<int> calcule_si_prop_non_nulle;  // empty, or the computing modes of law 1 and law 2
  Tableau<TenseurHH*> d_sigHH_cumul;       // work: sum of the weighted variations, owned entries
  std::unique_ptr<TenseurHHHH> d_sigma_deps_inter;  // work: one law's tangent, owned
  Ddl_enum_etendu grandeur_proportion;     // first form: the quantity that gives p
  bool valeur_aux_noeuds = true;           // first form: nodal (true) or of the point
  double proportion_courante = 1.;         // work: p of the current call
  // work: what the last CalculGrandeurTravail was given (valid through the stress operation
  // that follows it at the same point), and the proportion before it
  mutable int proportion_de_deformation = -1;  // -1 not found yet, else 0 or 1
  mutable int quantite_du_point = -1;          // -1 not found yet
  const PtIntegMecaInterne* pt_prop = nullptr;
  Enum_dure temps_prop = TEMPS_tdt;
  const ThermoDonnee* dTP_prop = nullptr;
  mutable Vecteur d_rapport_somme;  // work of the ratios' variations: their weighted mean
  // the thickness ratio's variation per ddl of the last implicit computation (the laws' mean
  // by the proportion), valid while d_epaisseur_valide; each law's
  Vecteur d_epaisseur_derniere, d_epaisseur_loi[2];
  bool d_epaisseur_valide = false;
  const Met_abstraite::Impli* ex_impli_prop = nullptr;
  const Met_abstraite::Expli_t_tdt* ex_expli_prop = nullptr;
  const Met_abstraite::Umat_cont* ex_umat_prop = nullptr;
  const List_io<Ddl_etendu>* exclure_dd_prop = nullptr;
  const List_io<const TypeQuelconque*>* exclure_Q_prop = nullptr;
  double proportion_avant = 1.;
  double A = 1.;                           // multiplier of the weighted sum
  Courbe1D* c_proport = nullptr;           // first form: p = c(quantity); owned when named "_"
  Fonction_nD* niveauF_grandeurND = nullptr;  // second form: function nD; owned when named "_"
  std::unique_ptr<Ponderation> niveauF_ddl_etendu;  // second form: curves of dofs, owned
  std::unique_ptr<Ponderation_temps> niveauF_temps;  // second form: curve of time, owned
  int type_melange = 1;  // 1 total, 2 incremental (first form); 3, 4 the same (second form)
  // work of the stress operations, owned, re-created only when the dimension changes
  std::unique_ptr<TenseurHH> sig_melange;
  std::unique_ptr<TenseurHH> travail;
};

#endif
