/*
 * Implements the common base of the calculation algorithms and the factory that picks the concrete
 * class for a calculation type. New_Agori, Types_disponibles and New_tous_les_Algo all consult one
 * table of builders, filled on first use. Every algorithm owns a control set, pa, whose address is
 * given to ParaGlob on construction and withdrawn on destruction if it is still the active one, so
 * ParaGlob::param has to exist first. The main constructor also registers the global quantities
 * that can be consulted. Sub-type lists and the input reader are held by address only and must
 * outlive the algorithm.
 */
#include "algorithms/Algori.h"
#include "algorithms/EquilibreEpaisseurs.h"

#include <vector>

#include "algorithms/static/AlgoriNonDyna.h"
#include "algorithms/static/ImpliNonDynaCont.h"
// ---- Newmark dynamics
#include "algorithms/dynamic/AlgoriNewmark.h"
#include "algorithms/relaxation/AlgoriRelaxDyna.h"
#include "algorithms/explicit/AlgoriTchamwa.h"
#include "algorithms/explicit/AlgoriDynaExpli.h"
#include "algorithms/explicit/AlgoriDynaExpli_zhai.h"
#include "algorithms/explicit/Algori_chung_lee.h"
// ---- linear buckling
#include "algorithms/buckling/AlgoriFlambLineaire.h"
// ---- information and mesh-utility calculations
#include "algorithms/informations/AlgoInformations.h"
#include "algorithms/informations/AlgoUtils.h"
// ---- combined calculation
#include "algorithms/combined/AlgoriCombine.h"
// ---- UMAT service
#include "algorithms/umat/AlgoUmatAbaqus.h"
// ---- Runge-Kutta dynamics
#include "algorithms/explicit/AlgoriRungeKutta.h"
// ---- Bonelli explicit dynamics
#include "algorithms/explicit/AlgoBonelli.h"

#include <iomanip>
#include <iostream>

#include "Resolin/Mat_abstraite.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "quantities/Grandeur_scalaire.h"

#include "assembly/Assemblage.h"

namespace
{
// Number of CPU counters of an algorithm.
constexpr int nb_temps_cpu = 18;

// Takes the pointer by reference so that the caller's own pointer becomes null; a null pointer is
// accepted, since deleting it does nothing.
void LibereAssemblage(Assemblage*& a)
{
  delete a;
  a = nullptr;
}
}  // namespace

// ------------------------------------------------------------------ construction

Algori::Algori(EnumTypeCalcul type, const bool avec_typeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
               const std::list<bool>& avec_soustypeDeCal, UtilLecture& entreePrincipal)
    : mode_debug(0), permet_affichage(0), typeCalcul(type), avec_typeDeCalcul(avec_typeCalcul), paraTypeCalcul(),
      soustypeDeCalcul(&soustype), avec_soustypeDeCalcul(&avec_soustypeDeCal), ptalgocombi(nullptr), pa(),
      icharge(0), entreePrinc(&entreePrincipal), debut_increment(0), tempsDerniereSauvegarde(0.),
      list_incre_temps_sauvegarder(), list_incre_temps_calculer(), tempsDerniereSortieFilCalcul(0.),
      noms_fichier(), typeFlotExterne(), visualise(&entreePrincipal), visualise_maple(&entreePrincipal),
      visualise_geomview(&entreePrincipal), visualise_Gid(&entreePrincipal), visualise_Gmsh(&entreePrincipal),
      E_cin_0(0.), E_cin_t(0.), E_cin_tdt(0.), E_int_t(0.), E_int_tdt(0.), E_ext_t(0.), E_ext_tdt(0.),
      E_bilan(0.), q_mov_t(0.), q_mov_tdt(0.), P_acc_tdt(0.), P_int_tdt(0.), P_ext_tdt(0.), bilan_P_tdt(0.),
      P_acc_t(0.), P_int_t(0.), P_ext_t(0.), bilan_P_t(0.), E_visco_numerique_t(0.), E_visco_numerique_tdt(0.),
      E_bulk(0.), P_bulk(0.), energTotal(), energHourglass(0.), energFrottement(), energPenalisation(0.),
      energStabiliMembBiel(0.), volume_total_matiere(0.),
      vol_total2D_avec_plan_ref(1, Coordonnee(ParaGlob::Dimension())), delta_t_precedent(0.),
      masse_diagonale(nullptr), assemblage_principal(nullptr), deja_lue_entete_parametre(0),
      phase_de_convergence(0), nombre_de_bonnes_convergences(0), nombre_de_mauvaises_convergences(0),
      a_converge(0), a_converge_iterMoins1(0), max_var_residu(), nb_cycle_residu_croissant(0),
      fct_nD_norme(nullptr), nom_fct_nD_modulation_precision(), fct_nD_modulation_precision(nullptr),
      tab_para_stockage(), nbAssembSigma(nullptr), assSigma(nullptr), nbAssembSigma1(nullptr), assSigma1(nullptr),
      nbAssembErreur(nullptr), assErreur(nullptr), mat_glob_sigma(nullptr), vglob_sigma(nullptr),
      vglobal_sigma(nullptr), nbddl_sigma(0), nbnoeud_sigma(0), nbddl_erreur(0), avec_remont_sigma(false),
      avec_remont_eps(false), avec_erreur(false), amortissement_cinetique(false), max_nb_decroit_pourRelaxDyn(1),
      inter_nb_entre_relax(1), nom_fct_nD_inter_nb_entre_relax(), fct_nD_inter_nb_entre_relax(nullptr),
      taille_moyenne_glissante(1), vect_moyenne_glissante(), indice_moyenne_glissante(0),
      nb_val_moyenne_glissante(0), moyenne_glissante(ConstMath::tresgrand), moy_gliss_t(0.),
      test_fraction_energie(0.), compteur_decroit_pourRelaxDyn(0), compteur_entre_relax(0),
      coef_arret_pourRelaxDyn(0.), coef_redemarrage_pourRelaxDyn(0.05), pic_E_cin_relax(-1.), pic_E_cint_t(-1.),
      max_pic_E_cin(-1.), max_deltaX_pourRelaxDyn(0.1), max_deltaX_pourRelaxDyn_lu(false),
      nb_max_dX_OK_pourRelaxDyn(5), compteur_dX_ok(0),
      nb_deb_testfin_pourRelaxDyn(100), compteur_test_fin(0), nb_deb_test_amort_cinetique(1), nb_relaxations(0),
      amortissement_cinetique_au_noeud(0), nb_deb_test_amort_cinetique_noe(100), max_nb_decroit_pourRelaxDyn_noe(1),
      coef_arret_pourRelaxDyn_noe(0.), coef_redemarrage_pourRelaxDyn_noe(0.05), compteur_decroit_noe(),
      nb_relax_noeud(0), type_calcul_visqu_critique(0), opt_cal_C_critique(-1), f_(0.9), ampli_visco(1.0),
      vglob_stat(nullptr), arret_a_equilibre_statique(0), lesTempsCpu(nb_temps_cpu, Coordonnee3())
{
  // The two calls below go through ParaGlob::param, so the global parameters must be created
  // before any algorithm.
  KV_VERIF(ParaGlob::param != nullptr, "\n *** Algori : les parametres globaux n'existent pas encore ");
  // ParaGlob receives the address of pa, not a copy, so later changes to pa are seen through it.
  // One set is active at a time: building a second algorithm replaces the first one's set, and
  // destroying the second leaves none active instead of restoring the first.
  ParaGlob::param->ChangeParaAlgoControleActifs(&pa);
  // Done after the check on ParaGlob::param, which the registration dereferences. The copy
  // constructor does not repeat it, as the quantities belong to ParaGlob and not to one algorithm.
  Enregistre_grandeurs_consultables();
}

// The pointers are set to null but no lists, input reader or control registration are provided, so
// the object could not run a calculation; the body reports this through KV_ARRET.
Algori::Algori()
    : typeCalcul(aucun_TYPE_de_CALCUL), soustypeDeCalcul(nullptr), avec_soustypeDeCalcul(nullptr),
      ptalgocombi(nullptr), entreePrinc(nullptr), masse_diagonale(nullptr), assemblage_principal(nullptr),
      fct_nD_norme(nullptr), fct_nD_modulation_precision(nullptr), nbAssembSigma(nullptr), assSigma(nullptr),
      nbAssembSigma1(nullptr), assSigma1(nullptr), nbAssembErreur(nullptr), assErreur(nullptr),
      mat_glob_sigma(nullptr), vglob_sigma(nullptr), vglobal_sigma(nullptr), fct_nD_inter_nb_entre_relax(nullptr),
      vglob_stat(nullptr)
{
  KV_ARRET("\n  ce constructeur ne doit pas etre utilise !! \n" << " Algo::Algo () // par defaut ");
}

// Copies the state of the calculation but not everything that is pointed to. vglob_stat is
// duplicated, while masse_diagonale and the assembly, matrix and vector pointers of the stress and
// error parts start null, so that two destructors never free the same block. The sub-type lists,
// the input reader, assemblage_principal and fct_nD_inter_nb_entre_relax are shared by address.
// The precision function starts null although its name is copied, so Precision_equilibre returns
// the plain precision until that pointer is set. The visualisation objects are built anew, without
// the reader.
Algori::Algori(const Algori& algo)
    : mode_debug(algo.mode_debug), permet_affichage(algo.permet_affichage), typeCalcul(algo.typeCalcul),
      avec_typeDeCalcul(algo.avec_typeDeCalcul), paraTypeCalcul(algo.paraTypeCalcul),
      soustypeDeCalcul(algo.soustypeDeCalcul), avec_soustypeDeCalcul(algo.avec_soustypeDeCalcul),
      ptalgocombi(nullptr), pa(algo.pa), icharge(algo.icharge), entreePrinc(algo.entreePrinc),
      debut_increment(algo.debut_increment), tempsDerniereSauvegarde(algo.tempsDerniereSauvegarde),
      list_incre_temps_sauvegarder(algo.list_incre_temps_sauvegarder),
      list_incre_temps_calculer(algo.list_incre_temps_calculer),
      tempsDerniereSortieFilCalcul(algo.tempsDerniereSortieFilCalcul), noms_fichier(algo.noms_fichier),
      typeFlotExterne(algo.typeFlotExterne), visualise(), visualise_maple(), visualise_geomview(), visualise_Gid(),
      visualise_Gmsh(), E_cin_0(algo.E_cin_0), E_cin_t(algo.E_cin_t), E_cin_tdt(algo.E_cin_tdt),
      E_int_t(algo.E_int_t), E_int_tdt(algo.E_int_tdt), E_ext_t(algo.E_ext_t), E_ext_tdt(algo.E_ext_tdt), E_contact_t(algo.E_contact_t),
      E_contact_tdt(algo.E_contact_tdt), contact_avec_frottement(algo.contact_avec_frottement),
      energPenalisationTangentielle(algo.energPenalisationTangentielle),
      dissipationFrottementPas(algo.dissipationFrottementPas), E_frottement_t(algo.E_frottement_t),
      E_frottement_tdt(algo.E_frottement_tdt),
      E_bilan(algo.E_bilan), q_mov_t(algo.q_mov_t), q_mov_tdt(algo.q_mov_tdt), P_acc_tdt(algo.P_acc_tdt),
      P_int_tdt(algo.P_int_tdt), P_ext_tdt(algo.P_ext_tdt), bilan_P_tdt(algo.bilan_P_tdt), P_acc_t(algo.P_acc_t),
      P_int_t(algo.P_int_t), P_ext_t(algo.P_ext_t), bilan_P_t(algo.bilan_P_t),
      E_visco_numerique_t(algo.E_visco_numerique_t), E_visco_numerique_tdt(algo.E_visco_numerique_tdt),
      E_bulk(algo.E_bulk), P_bulk(algo.P_bulk), energTotal(algo.energTotal), energHourglass(algo.energHourglass),
      energFrottement(algo.energFrottement), energPenalisation(algo.energPenalisation),
      energStabiliMembBiel(algo.energStabiliMembBiel), volume_total_matiere(algo.volume_total_matiere),
      vol_total2D_avec_plan_ref(algo.vol_total2D_avec_plan_ref), F_int_t(algo.F_int_t), F_ext_t(algo.F_ext_t),
      F_int_tdt(algo.F_int_tdt), F_ext_tdt(algo.F_ext_tdt), F_tot_tdt(algo.F_tot_tdt),
      residu_global(algo.residu_global), X_t(algo.X_t), X_tdt(algo.X_tdt), delta_X(algo.delta_X),
      var_delta_X(algo.var_delta_X), vitesse_t(algo.vitesse_t), vitesse_tdt(algo.vitesse_tdt),
      acceleration_t(algo.acceleration_t), acceleration_tdt(algo.acceleration_tdt),
      delta_t_precedent(algo.delta_t_precedent), vecteur_travail_energie(), vec_travail_XV(),
      masse_diagonale(nullptr), assemblage_principal(algo.assemblage_principal), listeGrandeurs(),
      liste_vecteurs_globaux(algo.liste_vecteurs_globaux), deja_lue_entete_parametre(0),
      phase_de_convergence(algo.phase_de_convergence),
      nombre_de_bonnes_convergences(algo.nombre_de_bonnes_convergences),
      nombre_de_mauvaises_convergences(algo.nombre_de_mauvaises_convergences), a_converge(algo.a_converge),
      a_converge_iterMoins1(algo.a_converge_iterMoins1), max_var_residu(algo.max_var_residu),
      nb_cycle_residu_croissant(algo.nb_cycle_residu_croissant), fct_nD_norme(nullptr),
      nom_fct_nD_modulation_precision(algo.nom_fct_nD_modulation_precision),
      lieu_fct_nD_modulation_precision(algo.lieu_fct_nD_modulation_precision), fct_nD_modulation_precision(nullptr),
      tab_para_stockage(algo.tab_para_stockage), nbAssembSigma(nullptr), assSigma(nullptr), nbAssembSigma1(nullptr),
      assSigma1(nullptr), nbAssembErreur(nullptr), assErreur(nullptr), mat_glob_sigma(nullptr), vglob_sigma(nullptr),
      vglobal_sigma(nullptr), nbddl_sigma(0), nbnoeud_sigma(0), nbddl_erreur(0), avec_remont_sigma(false),
      avec_remont_eps(false), avec_erreur(false), amortissement_cinetique(algo.amortissement_cinetique),
      max_nb_decroit_pourRelaxDyn(algo.max_nb_decroit_pourRelaxDyn), inter_nb_entre_relax(algo.inter_nb_entre_relax),
      nom_fct_nD_inter_nb_entre_relax(algo.nom_fct_nD_inter_nb_entre_relax),
      lieu_fct_nD_inter_nb_entre_relax(algo.lieu_fct_nD_inter_nb_entre_relax),
      fct_nD_inter_nb_entre_relax(algo.fct_nD_inter_nb_entre_relax),
      taille_moyenne_glissante(algo.taille_moyenne_glissante), vect_moyenne_glissante(algo.vect_moyenne_glissante),
      indice_moyenne_glissante(algo.indice_moyenne_glissante),
      nb_val_moyenne_glissante(algo.nb_val_moyenne_glissante), moyenne_glissante(algo.moyenne_glissante),
      moy_gliss_t(algo.moy_gliss_t), test_fraction_energie(algo.test_fraction_energie),
      compteur_decroit_pourRelaxDyn(algo.compteur_decroit_pourRelaxDyn), compteur_entre_relax(0),
      coef_arret_pourRelaxDyn(algo.coef_arret_pourRelaxDyn),
      coef_redemarrage_pourRelaxDyn(algo.coef_redemarrage_pourRelaxDyn), pic_E_cin_relax(algo.pic_E_cin_relax),
      pic_E_cint_t(algo.pic_E_cint_t), max_pic_E_cin(algo.max_pic_E_cin),
      max_deltaX_pourRelaxDyn(algo.max_deltaX_pourRelaxDyn),
      max_deltaX_pourRelaxDyn_lu(algo.max_deltaX_pourRelaxDyn_lu),
      nb_max_dX_OK_pourRelaxDyn(algo.nb_max_dX_OK_pourRelaxDyn),
      compteur_dX_ok(0), nb_deb_testfin_pourRelaxDyn(algo.nb_deb_testfin_pourRelaxDyn),
      compteur_test_fin(algo.compteur_test_fin), nb_deb_test_amort_cinetique(algo.nb_deb_test_amort_cinetique),
      nb_relaxations(algo.nb_relaxations), amortissement_cinetique_au_noeud(algo.amortissement_cinetique_au_noeud),
      nb_deb_test_amort_cinetique_noe(algo.nb_deb_test_amort_cinetique_noe),
      max_nb_decroit_pourRelaxDyn_noe(algo.max_nb_decroit_pourRelaxDyn_noe),
      coef_arret_pourRelaxDyn_noe(algo.coef_arret_pourRelaxDyn_noe),
      coef_redemarrage_pourRelaxDyn_noe(algo.coef_redemarrage_pourRelaxDyn_noe), eN_cin_tdt(algo.eN_cin_tdt),
      eN_cin_t(algo.eN_cin_t), compteur_decroit_noe(algo.compteur_decroit_noe),
      pic_eN_cin_relax(algo.pic_eN_cin_relax), pic_eN_cint_t(algo.pic_eN_cint_t), max_pic_eN_cin(algo.max_pic_eN_cin),
      nb_relax_noeud(algo.nb_relax_noeud), type_calcul_visqu_critique(algo.type_calcul_visqu_critique),
      opt_cal_C_critique(algo.opt_cal_C_critique), f_(algo.f_), ampli_visco(algo.ampli_visco), F_int_visco(),
      F_ext_visco(), vglob_stat(algo.vglob_stat != nullptr ? new Vecteur(*algo.vglob_stat) : nullptr),
      arret_a_equilibre_statique(algo.arret_a_equilibre_statique), tempsInitialisation(algo.tempsInitialisation),
      tempsMiseAjourAlgo(algo.tempsMiseAjourAlgo), tempsCalEquilibre(algo.tempsCalEquilibre),
      tempsRaidSmEner(algo.tempsRaidSmEner), tempsSecondMembreEnerg(algo.tempsSecondMembreEnerg),
      tempsResolSystemLineaire(algo.tempsResolSystemLineaire), tempsSauvegarde(algo.tempsSauvegarde),
      tempsSortieFilCalcul(algo.tempsSortieFilCalcul), tempsRaidSmEnerContact(algo.tempsRaidSmEnerContact),
      tempsSecondMembreEnergContact(algo.tempsSecondMembreEnergContact), temps_CL(algo.temps_CL),
      temps_CLL(algo.temps_CLL), temps_lois_comportement(algo.temps_lois_comportement),
      temps_metrique_K_SM(algo.temps_metrique_K_SM), temps_chargement(algo.temps_chargement),
      temps_rech_contact(algo.temps_rech_contact), tempsCalMasse(algo.tempsCalMasse),
      tempsCalViscoNum(algo.tempsCalViscoNum), lesTempsCpu(nb_temps_cpu, Coordonnee3())
{
  // the copy's own control set becomes the active one; the global quantities registered
  // by the source stay as they are
  if (ParaGlob::param != nullptr) ParaGlob::param->ChangeParaAlgoControleActifs(&pa);
}

// Frees only what the algorithm owns. The sub-type lists, the input reader, assemblage_principal,
// ptalgocombi and the nD functions are not deleted here, which is what allows copies to share some
// of them. A new owning pointer must be added here and be null or duplicated in the copy
// constructor.
Algori::~Algori()
{
  // ParaGlob must never keep the address of a destroyed control set
  if (ParaGlob::param != nullptr && ParaGlob::param->ParaAlgoControleActifs() == &pa)
    ParaGlob::param->ChangeParaAlgoControleActifs(nullptr);
  // Members that were never allocated are still null at this point, and deleting null does
  // nothing, so no test is needed.
  delete masse_diagonale;
  delete vglob_stat;
  delete nbAssembSigma;
  delete nbAssembSigma1;
  delete nbAssembErreur;
  LibereAssemblage(assSigma);
  LibereAssemblage(assSigma1);
  LibereAssemblage(assErreur);
  delete mat_glob_sigma;
  delete vglob_sigma;
  delete vglobal_sigma;
}

// ------------------------------------------------------------------ factory

namespace
{
// Builder of one algorithm class, null while the class does not exist in this build.
using Createur = Algori* (*)(const bool, const std::list<EnumSousTypeCalcul>&, const std::list<bool>&,
                             UtilLecture&);

// Builder of each calculation type 1 to 18 (index type - 1).
const Createur* TableCreateurs()
{
  // Static storage with an empty initialiser makes every slot null, and a type given no builder
  // below stays null: that is how the factory recognises it as unavailable. Types are numbered
  // from 1, hence the index type - 1.
  static Createur table[nbmax_EnumTypeCalcul] = {};
  // The initialiser of a local static runs once, on the first call, so the table is filled before
  // its first use and never again. The lambda needs no capture because table is static too; the
  // returned bool only serves to trigger the filling.
  static const bool rempli = [] {
    // A lambda without capture converts to the plain function pointer Createur. The explicit
    // return type Algori* is required: without it the lambda would return a pointer to the derived
    // class and the conversion would not compile.
    table[non_dynamique - 1] = [](const bool a, const std::list<EnumSousTypeCalcul>& st, const std::list<bool>& ast,
                                  UtilLecture& e) -> Algori* { return new AlgoriNonDyna(a, st, ast, e); };
    table[non_dynamique_avec_contact - 1] = [](const bool a, const std::list<EnumSousTypeCalcul>& st,
                                               const std::list<bool>& ast, UtilLecture& e) -> Algori* {
      return new ImpliNonDynaCont(a, st, ast, e);
    };
    // ---- Newmark dynamics
    table[dynamique_implicite - 1] = [](const bool a, const std::list<EnumSousTypeCalcul>& st,
                                        const std::list<bool>& ast, UtilLecture& e) -> Algori* {
      return new AlgoriNewmark(a, st, ast, e);
    };
    // ---- explicit dynamics
    table[dynamique_explicite_tchamwa - 1] = [](const bool a, const std::list<EnumSousTypeCalcul>& st,
                                                const std::list<bool>& ast, UtilLecture& e) -> Algori* {
      return new AlgoriTchamwa(a, st, ast, e);
    };
    // ---- Runge-Kutta dynamics
    table[dynamique_Runge_Kutta - 1] = [](const bool a, const std::list<EnumSousTypeCalcul>& st,
                                          const std::list<bool>& ast, UtilLecture& e) -> Algori* {
      return new AlgoriRungeKutta(a, st, ast, e);
    };
    // ---- Bonelli explicit dynamics
    table[dynamique_explicite_bonelli - 1] = [](const bool a, const std::list<EnumSousTypeCalcul>& st,
                                                const std::list<bool>& ast, UtilLecture& e) -> Algori* {
      return new AlgoBonelli(a, st, ast, e);
    };
    table[dynamique_explicite - 1] = [](const bool a, const std::list<EnumSousTypeCalcul>& st,
                                        const std::list<bool>& ast, UtilLecture& e) -> Algori* {
      return new AlgoriDynaExpli(a, st, ast, e);
    };
    table[dynamique_explicite_zhai - 1] = [](const bool a, const std::list<EnumSousTypeCalcul>& st,
                                             const std::list<bool>& ast, UtilLecture& e) -> Algori* {
      return new AlgoriDynaExpli_zhai(a, st, ast, e);
    };
    table[dynamique_explicite_chung_lee - 1] = [](const bool a, const std::list<EnumSousTypeCalcul>& st,
                                                  const std::list<bool>& ast, UtilLecture& e) -> Algori* {
      return new Algori_chung_lee(a, st, ast, e);
    };
    // ---- linear buckling
    table[flambement_lineaire_en_implicite_non_dynamique - 1] =
        [](const bool a, const std::list<EnumSousTypeCalcul>& st, const std::list<bool>& ast,
           UtilLecture& e) -> Algori* { return new AlgoriFlambLineaire(a, st, ast, e); };
    // ---- information and mesh-utility calculations
    table[informations - 1] = [](const bool a, const std::list<EnumSousTypeCalcul>& st, const std::list<bool>& ast,
                                 UtilLecture& e) -> Algori* { return new AlgoInformations(a, st, ast, e); };
    table[utilitaires - 1] = [](const bool a, const std::list<EnumSousTypeCalcul>& st, const std::list<bool>& ast,
                                UtilLecture& e) -> Algori* { return new AlgoUtils(a, st, ast, e); };
    // ---- UMAT service
    table[umat_abaqus - 1] = [](const bool a, const std::list<EnumSousTypeCalcul>& st, const std::list<bool>& ast,
                                UtilLecture& e) -> Algori* { return new AlgoUmatAbaqus(a, st, ast, e); };
    // ---- dynamic relaxation
    table[dynamique_relaxation_dynam - 1] = [](const bool a, const std::list<EnumSousTypeCalcul>& st,
                                               const std::list<bool>& ast, UtilLecture& e) -> Algori* {
      return new AlgoriRelaxDyna(a, st, ast, e);
    };
    // ---- combined calculation
    table[combiner - 1] = [](const bool a, const std::list<EnumSousTypeCalcul>& st, const std::list<bool>& ast,
                             UtilLecture& e) -> Algori* { return new AlgoriCombine(a, st, ast, e); };
    // To make another type available, add its builder above; New_Agori and Types_disponibles then
    // follow, while New_tous_les_Algo also needs the type in its own ordered list.
    return true;
  }();
  (void)rempli;
  return table;
}

// Reports a type that cannot be built and leaves by an exception, so it never returns: New_Agori
// relies on this to go on without a valid builder being missing.
[[noreturn]] void RefuseType(EnumTypeCalcul type, UtilLecture& entreePrinc)
{
  // Printed before the type is named, so that this message appears even when the naming stops the
  // run.
  std::cout << "\n type d'algorithme non encore implante, desole ! \n";
  // a value outside the enumeration stops the run here, through the naming of the type
  const std::string nom = Nom_TypeCalcul(type);
  std::cout << " agorithme demande = " << nom << std::endl;
  entreePrinc.MessageBuffer("** lecture du type d'algorithme **");
  // An exception is thrown instead of calling Sortie, which leaves the decision to the caller;
  // code that calls New_Agori has to expect it.
  throw UtilLecture::ErrNouvelleDonnee(-1);
}
}  // namespace

// Returns an object created with new, which the caller must delete. Building it also makes its
// control set the active one in ParaGlob through the base constructor. The two lists are passed by
// reference and the algorithm keeps their addresses, so temporaries must not be given.
Algori* Algori::New_Agori(const EnumTypeCalcul id_TypeCalcul, const bool avec_typeDeCalcul,
                          const std::list<EnumSousTypeCalcul>& soustypeDeCalcul,
                          const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc)
{
  const int i = static_cast<int>(id_TypeCalcul);
  // The range is tested before the table is read, as the tests stop at the first true one. Type 1
  // reads slot 0; type 0 would read slot -1 and type nbmax_EnumTypeCalcul + 1 a slot past the end,
  // so both are refused first.
  if (i < 1 || i > nbmax_EnumTypeCalcul || TableCreateurs()[i - 1] == nullptr) RefuseType(id_TypeCalcul, entreePrinc);
  return TableCreateurs()[i - 1](avec_typeDeCalcul, soustypeDeCalcul, avec_soustypeDeCalcul, entreePrinc);
}

// Reads the same table as New_Agori, so each type returned is one it will accept; the order is
// that of the enumeration values, unlike New_tous_les_Algo.
std::list<EnumTypeCalcul> Algori::Types_disponibles()
{
  std::list<EnumTypeCalcul> types;
  for (int i = 1; i <= nbmax_EnumTypeCalcul; ++i)
    if (TableCreateurs()[i - 1] != nullptr)
      types.push_back(static_cast<EnumTypeCalcul>(i));
  return types;
}

// The same vector is handed to the five outputs in turn, Gmsh first, and its final contents are
// copied to a list in that order, without sorting or removing duplicates.
std::list<std::string> Algori::Mots_cles_CVisu() const
{
  std::vector<std::string> mots;
  visualise_Gmsh.Mots_cles_CVisu(mots);
  visualise.Mots_cles_CVisu(mots);
  visualise_geomview.Mots_cles_CVisu(mots);
  visualise_maple.Mots_cles_CVisu(mots);
  visualise_Gid.Mots_cles_CVisu(mots);
  return std::list<std::string>(mots.begin(), mots.end());
}

// Creates one algorithm for each listed type that has a builder, all with the same lists and
// reader. These are full constructions, so each one replaces the active control set in ParaGlob.
// The caller receives the pointers and must delete the objects.
Tableau<Algori*> Algori::New_tous_les_Algo(const bool avec_typeDeCalcul,
                                           const std::list<EnumSousTypeCalcul>& soustypeDeCalcul,
                                           const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc)
{
  // This order, not that of the enumeration, decides the positions in the result. A type absent
  // from this list is not created even when the table has a builder for it.
  static const EnumTypeCalcul ordre[] = {non_dynamique,
                                         non_dynamique_avec_contact,
                                         flambement_lineaire_en_implicite_non_dynamique,
                                         informations,
                                         utilitaires,
                                         dynamique_explicite,
                                         dynamique_explicite_tchamwa,
                                         dynamique_explicite_chung_lee,
                                         dynamique_explicite_zhai,
                                         dynamique_implicite,
                                         umat_abaqus,
                                         dynamique_Runge_Kutta,
                                         dynamique_explicite_bonelli,
                                         dynamique_relaxation_dynam,
                                         combiner};
  // the classes of this build, in that order (the schema describes what the build has)
  int nb = 0;
  // A first pass counts the builders because the array gets its size at construction. The second
  // pass has to apply the same test, or k would not match nb.
  for (EnumTypeCalcul t : ordre)
    if (TableCreateurs()[t - 1] != nullptr) ++nb;
  Tableau<Algori*> tab(nb, nullptr);
  int k = 0;
  // The array is numbered from 1, so k is raised before it is used: the first algorithm goes to
  // tab(1) and the last to tab(nb).
  for (EnumTypeCalcul t : ordre)
    if (TableCreateurs()[t - 1] != nullptr)
      tab(++k) = New_Agori(t, avec_typeDeCalcul, soustypeDeCalcul, avec_soustypeDeCalcul, entreePrinc);
  return tab;
}

// ------------------------------------------------------------------ accessors

double Algori::Precision_equilibre() const
{
  // The function, when there is one, is evaluated on the global variables at each call, so the
  // result can change during a calculation while pa keeps its base value. With a base precision of
  // 0.001 and a function value of 2, the precision returned is 0.002.
  double precision = pa.Precision();
  if (fct_nD_modulation_precision != nullptr)
    precision *= (*fct_nD_modulation_precision->Valeur_pour_variables_globales())(1);
  return precision;
}

// Only the addresses are stored, so both lists must stay alive as long as the algorithm uses them.
// A copied algorithm points to the lists of its source until this is called.
void Algori::Change_affectation_pointeur_sous_type(const std::list<EnumSousTypeCalcul>& soustype,
                                                   const std::list<bool>& avec_soustype)
{
  soustypeDeCalcul = &soustype;
  avec_soustypeDeCalcul = &avec_soustype;
}

// Copies the values of paa into pa. The address of pa does not change, so the registration made in
// ParaGlob stays valid and shows the new values.
void Algori::Init_ParaAlgoControle(ParaAlgoControle& paa)
{
  pa = paa;
  // Must follow the assignment, which overwrites the artificial viscosity mode with that of paa. A
  // critical viscosity chosen for this algorithm thus always sets mode 4, whatever paa holds.
  if (type_calcul_visqu_critique != 0) pa.Change_amort_visco_artificielle(4);
}

// Passes the critical viscosity settings of a combined calculation down to one of its algorithms.
// A setting of the algorithm's own has priority: with 0 here and 2 in the combination the result
// is 2, with 1 here it stays 1.
void Algori::Herite_viscosite_critique(const Algori& combinaison)
{
  if (type_calcul_visqu_critique != 0 || combinaison.type_calcul_visqu_critique == 0)
    return;
  // The type and its three parameters are taken together, so the algorithm never mixes its own
  // coefficients with an inherited type.
  type_calcul_visqu_critique = combinaison.type_calcul_visqu_critique;
  opt_cal_C_critique = combinaison.opt_cal_C_critique;
  f_ = combinaison.f_;
  ampli_visco = combinaison.ampli_visco;
  // Applied directly because pa may already have been initialised; if Init_ParaAlgoControle is
  // called later, it sets the same mode again, the type now being non-zero.
  pa.Change_amort_visco_artificielle(4);
}

void Algori::Affiche() const
{
  Affiche1();
  Affiche2();
}

void Algori::Affiche1() const
{
  std::cout << "--> type de calcul  = " << Nom_TypeCalcul(typeCalcul) << '\n';
  std::cout << paraTypeCalcul.Taille() << " parametre(s) = ";
  // The same number serves as field width and as precision. The width holds for the next item only
  // and is therefore set again for each parameter, while the precision stays set on std::cout
  // after the call.
  const int n = ParaGlob::NbdigdoEC();
  for (int i = 1; i <= paraTypeCalcul.Taille(); ++i)
    std::cout << std::setw(n) << std::setprecision(n) << paraTypeCalcul(i) << " , ";
  std::cout << std::endl;
}

void Algori::Affiche2() const { pa.Affiche(); }

// Chooses between two thresholds. While permet_affichage is 0, the general print level must exceed
// a; otherwise the algorithm's own level must exceed b and the general level no longer counts.
// With a = 2 and b = 1, a general level of 3 prints when permet_affichage is 0, but
// permet_affichage = 1 does not print even at general level 10.
bool Algori::Affiche_si(int a, int b) const
{
  return (permet_affichage == 0 && ParaGlob::NiveauImpression() > a) || permet_affichage > b;
}

// ------------------------------------------------------------------ global quantities

void Algori::Enregistre_grandeurs_consultables() const
{
  ParaGlob& para = *ParaGlob::param;
  {
    // The inner block limits this integer holder to the three counters; the name q is used again
    // below for the real quantities.
    TypeQuelconque q(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, Grandeur_scalaire_entier(0.));
    for (Enum_GrandeurGlobale g :
         {compteur_iteration_algo_global, compteur_increment_charge_algo_global, algo_global_actuel})
      para.Ajout_grandeur_consultable(&q, g);
  }
  TypeQuelconque q(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, Grandeur_scalaire_double(0.));
  // Inside the class, volume_total_matiere names the data member, so the leading :: is needed to
  // reach the enumeration value of the same name.
  for (Enum_GrandeurGlobale g :
       {energie_cinetique, energie_externe, energie_interne, puissance_acceleration, puissance_interne,
        puissance_externe, puissance_bilan, energie_elastique, energie_plastique, energie_visqueuse, energie_bilan,
        quantite_mouvement, energie_penalisation, energie_frot_elast, energie_frot_plast, energie_frot_visq,
        energie_visco_numerique, energie_bulk_viscosity, energie_hourglass, energie_stabilisation_membrane_biel,
        ::volume_total_matiere, maxpuissext, maxpuissint, maxreaction, maxresiduglobal, maxdeltax, maxvardeltax,
        maxvarddl})
    para.Ajout_grandeur_consultable(&q, g);
  // The cases fall through on purpose, each dimension adding one plane to those of the lower one:
  // 3 registers xy, xz and yz, 2 registers xz and yz, and 1 registers yz only. Reordering the
  // cases would change these sets.
  switch (ParaGlob::Dimension())
  {
    case 3:
      para.Ajout_grandeur_consultable(&q, vol_total2D_avec_plan_xy);
      [[fallthrough]];
    case 2:
      para.Ajout_grandeur_consultable(&q, vol_total2D_avec_plan_xz);
      [[fallthrough]];
    default:
      para.Ajout_grandeur_consultable(&q, vol_total2D_avec_plan_yz);
  }
  // no norm passes before the first convergence test
  TypeQuelconque norme(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, Grandeur_scalaire_double(ConstMath::grand));
  // A holder of its own is needed because q starts at 0, whereas this quantity must start at a
  // large value.
  para.Ajout_grandeur_consultable(&norme, norme_de_convergence);
}
