// Dynamic relaxation: construction, parameters of the command file and of the restart
// file, template of the command-file builder, the published damping state.

#include "algorithms/relaxation/AlgoriRelaxDyna.h"
#include "algorithms/LectureParametres.h"

#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>

#include "Resolin/Mat_abstraite.h"
#include "assembly/Assemblage.h"
#include "frame/ConstMath.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "laws/composed/Ponderation_GGlobal.h"
#include "laws/composed/Ponderation_temps.h"
#include "quantities/Grandeur_scalaire.h"

namespace
{
// Both texts only feed error messages, except that kRelaxLecture is also handed to the UtilLecture
// readers as the name of the calling routine. kRelaxReprise starts with a line feed, so it can be
// appended directly after a value or a parameter name.
const char* const kRelaxLecture = "AlgoriRelaxDyna::lecture_Parametres";
const char* const kRelaxReprise = "\n AlgoriRelaxDyna::Lecture_Base_info_Parametre( ... ";

// Tells whether the current record holds a keyword known to MotCle itself, the table given to it
// being tab_Zero_string(). lecture_Parametres uses the answer to leave its loop over the optional
// groups.
bool RelaxMotCleGlobal(const UtilLecture& e)
{
  MotCle motCle(tab_Zero_string());
  return motCle.SimotCle(e.ligne_filtree);
}

// The record stream must still be good after a value was read: a typo is a reading error.
void RelaxVerifLu(const UtilLecture& e, const std::string& mot)
{
  // fail() is tested rather than good(): reading a number that ends exactly at the end of the
  // record sets the end-of-file bit, which is no error, while a word that cannot be converted sets
  // the fail bit.
  KV_VERIF(!e.flot_donnee->fail(),
           "\n erreur en lecture de la valeur du parametre " << mot << "\n " << kRelaxLecture << "( ... ");
}

// The keyword stands on the record as a word of its own ("lambda=" is not found inside
// "delta_lambda=").
bool RelaxMot(const UtilLecture& e, const char* mot)
{
  const std::string& l = e.ligne_filtree;
  const std::string m(mot);
  // Each occurrence is tried in turn, because the first one may be the tail of a longer keyword.
  // With "delta_lambda= 0.1 lambda= 0.7" and "lambda=", the first hit is at position 6, preceded
  // by '_', and is refused; the next one follows a blank and is accepted.
  for (std::size_t p = l.find(m); p != std::string::npos; p = l.find(m, p + 1))
  {
    const bool debut = p == 0 || l[p - 1] == ' ' || l[p - 1] == '\t';
    const std::size_t f = p + m.size();
    // A blank, a tab, a line end or the end of the record must follow, so "lambda= 0.7" is
    // recognised and "lambda=0.7", with the value stuck to the sign, is not.
    const bool fin = f == l.size() || l[f] == ' ' || l[f] == '\t' || l[f] == '\n' || l[f] == '\r';
    if (debut && fin)
      return true;
  }
  return false;
}

// Reads an optional integer. Without the keyword, val is overwritten by the default whatever it
// held before, the stream is left alone and false is returned. The return value therefore means
// "something was taken from this record", which the caller needs to know whether the record has to
// be closed.
bool RelaxLitEntier(UtilLecture& e, const char* mot, int defaut, int min, int max, int& val)
{
  if (!RelaxMot(e, mot))
  {
    val = defaut;
    return false;
  }
  std::string cle(mot);
  const bool lu = e.Lecture_un_parametre_int(defaut, kRelaxLecture, min, max, cle, val);
  if (lu)
    RelaxVerifLu(e, cle);
  return lu;
}

// Same contract as RelaxLitEntier for a real value: an absent keyword puts the default in val and
// returns false.
bool RelaxLitReel(UtilLecture& e, const char* mot, double defaut, double min, double max, double& val)
{
  if (!RelaxMot(e, mot))
  {
    val = defaut;
    return false;
  }
  const bool lu = e.Lecture_un_parametre_double(defaut, kRelaxLecture, min, max, mot, val);
  if (lu)
    RelaxVerifLu(e, mot);
  return lu;
}

// One option of recalculation: a number, or the keyword and the name of a function nD.
void RelaxLitOption(UtilLecture& e, int& option, std::string& nom)
{
  // The option is read as a word first, since it may be either a number or the keyword announcing
  // a function. In the function case option keeps the value the caller gave it, and the non-empty
  // nom becomes the mark that a function rules the recalculation; Ecrit_Base_info_Parametre relies
  // on that mark.
  std::string mot;
  *e.flot_donnee >> mot;
  RelaxVerifLu(e, "option_recalcul_mass=");
  if (mot.find("nom_fct_nD_option_recalcul_mass_") != std::string::npos)
  {
    *e.flot_donnee >> nom;
    RelaxVerifLu(e, "nom_fct_nD_option_recalcul_mass_");
    return;
  }
  // The whole word must be an integer. "4" gives fin = 1, equal to its length, and passes; "4.5"
  // also stops at fin = 1 but has length 3 and is refused. stoi throws on "abc" or on a number too
  // large for an int, and both end with fin = 0, refused by the same test.
  std::size_t fin = 0;
  int v = 0;
  try
  {
    v = std::stoi(mot, &fin);
  }
  catch (...)
  {
    fin = 0;
  }
  KV_VERIF(fin != 0 && fin == mot.size(), "\n erreur en lecture de la valeur du parametre option_recalcul_mass= "
                                              << ", on a lu: " << mot << "\n " << kRelaxLecture << "( ... ");
  option = v;
  // A plain number cancels a function name left by an earlier reading, otherwise the name would
  // still take precedence when the restart file is written.
  nom.clear();
}

// The next word of the restart stream, which must be read.
template <class T>
void RelaxLitReprise(std::istream& ent, T& val, const char* quoi)
{
  // A stream that has failed stays failed, so this test also catches a failure met while skipping
  // the label just before the value.
  ent >> val;
  KV_VERIF(!ent.fail(), "\n erreur en lecture de " << quoi << kRelaxReprise);
}

// Keywords that keep the loop of lecture_Parametres going. Each has its branch in that loop; a
// word added here without a branch would end in the "mot cle mal place" stop, and a branch whose
// word is not listed here would not be enough by itself to start a pass. Secondary words such as
// fac_epsilon= are left out, as they are read behind the keyword of their group.
const char* const kRelaxMotsOptionnels[] = {
    "parametre_recalcul_de_la_masse_",       "parametre_calcul_de_la_masse_",
    "parametre_activation_du_contact_",      "choix_mini_masse_nul=",
    "proportion_cinetique=",                 "propCinetiqueAvecPonderation_temps_",
    "propCinetiqueAvecPonderation_Globale_", "lambdaAvecPonderation_temps_",
    "lambdaAvecPonderation_Globale_",        "pilotageAutolambda_",
    "cL_a_chaque_iteration_"};

// True as soon as one of the optional keywords is found on the current record, in whatever order
// they are listed.
bool RelaxContientOptionnel(const UtilLecture& e)
{
  for (const char* m : kRelaxMotsOptionnels)
    if (Contient(e, m))
      return true;
  return false;
}
}  // namespace

// ------------------------------------------------------------------ statics

Ddl_enum_etendu& AlgoriRelaxDyna::masseRelax_1()
{
  static Ddl_enum_etendu d(NU_DDL, "-");  // named "masse_relax_dyn" at its first use
  return d;
}

// Built at the first call and returned by reference, like masseRelax_1, so that all callers share
// one object and its construction does not depend on the order in which global objects are
// initialised.
TypeQuelconque& AlgoriRelaxDyna::masseRelax_2()
{
  static TypeQuelconque q;  // becomes MASSE_RELAX_DYN at its first use
  return q;
}

// Packs the increment and the iteration into one increasing number: icharge 3 and compteur 25 give
// 3000025. Numbers stay distinct and ordered as long as compteur stays between 0 and 999999. The
// conversion comes before the product because 3000 increments already give 3000000000, beyond a
// 32-bit int.
long long AlgoriRelaxDyna::Numero_sortie_iteration(int icharge, int compteur)
{
  return static_cast<long long>(icharge) * 1000000LL + static_cast<long long>(compteur);
}

// ------------------------------------------------------------------ construction

AlgoriRelaxDyna::AlgoriRelaxDyna() : Algori()
{
  std::cout << "\n constructeur par defaut de AlgoriRelaxDyna, ne doit pas etre utilise !!";
  Sortie(1);
}

// Both option tables and the name table start with one entry, the option for the main phase; a
// second entry exists when opt_visqueux_recal_mass= was given. Tableau is indexed from 1 here.
AlgoriRelaxDyna::AlgoriRelaxDyna(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                                 const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc)
    : Algori(dynamique_relaxation_dynam, avec_typeDeCalcul, soustype, avec_soustypeDeCalcul, entreePrinc),
      option_recalcul_mass(1, 0), fct_nD_option_recalcul_mass(1, nullptr), nom_fct_nD_option_recalcul_mass(1)
{
  // the quantity is registered once; a later algorithm finds it there
  if (ParaGlob::param->GrandeurGlobal(amor_cinet_visqueux) == nullptr)
  {
    // The starting value 1 is the code that Transfert_ParaGlob_AMOR_CINET_VISQUEUX writes when
    // viscous damping is not active.
    TypeQuelconque q(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, Grandeur_scalaire_entier(1.));
    ParaGlob::param->Ajout_grandeur_consultable(&q, amor_cinet_visqueux);
  }
  // This comes after the registration above because lecture_Parametres publishes the damping
  // state, and so needs the quantity to exist already. Mode 0 reads the parameters, -11 writes
  // their template, -12 does nothing, and another value stops the run.
  switch (entreePrinc.Lec_ent_info())
  {
    case 0: lecture_Parametres(entreePrinc); break;
    case -11: Info_commande_parametres(entreePrinc); break;
    case -12: break;
    default: Sortie(1);
  }
}

// The nD function pointers are copied as they are: Libere does not delete them, so the original
// and the copy may point to the same functions. The matrices and the assemblies, which Libere does
// delete, are absent from the list, so the copy does not share those of a.
AlgoriRelaxDyna::AlgoriRelaxDyna(const AlgoriRelaxDyna& a)
    : Algori(a), cL_a_chaque_iteration(a.cL_a_chaque_iteration), typeCalRelaxation(a.typeCalRelaxation),
      lambda(a.lambda), lambda_initial(a.lambda_initial), lambda_min(a.lambda_min), lambda_max(a.lambda_max),
      delta_lambda(a.delta_lambda), pilotage_auto_lambda(a.pilotage_auto_lambda),
      liste_iter_relax(a.liste_iter_relax), casMass_relax(a.casMass_relax),
      option_recalcul_mass(a.option_recalcul_mass), fct_nD_option_recalcul_mass(a.fct_nD_option_recalcul_mass),
      nom_fct_nD_option_recalcul_mass(a.nom_fct_nD_option_recalcul_mass), alpha(a.alpha), beta(a.beta),
      gamma(a.gamma), theta(a.theta), ncycle_calcul(a.ncycle_calcul), type_calcul_mass(a.type_calcul_mass),
      fac_epsilon(a.fac_epsilon), proportion_cinetique(a.proportion_cinetique),
      amortissement_visqueux_actif(a.amortissement_visqueux_actif),
      et_recalcul_masse_a_la_transition(a.et_recalcul_masse_a_la_transition),
      type_activation_contact(a.type_activation_contact), choix_mini_masse_nul(a.choix_mini_masse_nul),
      compteur_demarrage(a.compteur_demarrage), v_mass(a.v_mass), v_mass1(a.v_mass1)
{
  // The four weightings belong to the object and are deleted by Libere, hence a new object for
  // each one present. Copying the pointers instead would have them deleted twice.
  if (a.ponderation_lambda_GGlobal != nullptr)
    ponderation_lambda_GGlobal = new Ponderation_GGlobal(*a.ponderation_lambda_GGlobal);
  if (a.ponderation_lambda_temps != nullptr)
    ponderation_lambda_temps = new Ponderation_temps(*a.ponderation_lambda_temps);
  if (a.ponderation_prop_GGlobal != nullptr)
    ponderation_prop_GGlobal = new Ponderation_GGlobal(*a.ponderation_prop_GGlobal);
  if (a.ponderation_prop_temps != nullptr)
    ponderation_prop_temps = new Ponderation_temps(*a.ponderation_prop_temps);
}

AlgoriRelaxDyna::~AlgoriRelaxDyna()
{
  Libere();
}

// Frees what the object owns and sets each pointer to null, so that a second call does no harm.
// The nD functions are left out because they are not owned here.
void AlgoriRelaxDyna::Libere()
{
  // The list holds the addresses of the members and not their values, so that the members
  // themselves can be set to null after the delete. Deleting a null pointer is allowed, so no test
  // is needed.
  for (Mat_abstraite** m : {&mat_masse, &mat_masse_sauve, &mat_visqueuse, &mat_raideur})
  {
    delete *m;
    *m = nullptr;
  }
  for (Assemblage** as : {&Ass_X, &Ass_V, &Ass_G})
  {
    delete *as;
    *as = nullptr;
  }
  delete ponderation_lambda_GGlobal;
  delete ponderation_lambda_temps;
  delete ponderation_prop_GGlobal;
  delete ponderation_prop_temps;
  ponderation_lambda_GGlobal = nullptr;
  ponderation_lambda_temps = nullptr;
  ponderation_prop_GGlobal = nullptr;
  ponderation_prop_temps = nullptr;
}

Algori* AlgoriRelaxDyna::New_idem(const Algori* algo) const
{
  // The type is checked before the static_cast below, which makes no check of its own. algo must
  // not be null, as it is dereferenced at once.
  if (algo->TypeDeCalcul() != dynamique_relaxation_dynam)
  {
    std::cout << "\n *** erreur lors de la creation par copie d'un algo RELAX_DYNA "
              << " l'algo passe en parametre est en fait : " << Nom_TypeCalcul(algo->TypeDeCalcul())
              << " arret !! ";
    Sortie(1);
  }
  return new AlgoriRelaxDyna(*static_cast<const AlgoriRelaxDyna*>(algo));
}

bool AlgoriRelaxDyna::ActionInteractiveAlgo()
{
  std::cout << "\n commande? ";
  return false;
}

// Publishes the damping in force under amor_cinet_visqueux: 0 when viscous damping is active, 1
// when it is not. The quantity must have been registered, which the constructor does, and must
// hold an integer; a different content gives a null dynamic_cast and the error message.
void AlgoriRelaxDyna::Transfert_ParaGlob_AMOR_CINET_VISQUEUX() const
{
  TypeQuelconque* q = ParaGlob::param->Mise_a_jour_grandeur_consultable(amor_cinet_visqueux);
  auto* v = dynamic_cast<Grandeur_scalaire_entier*>(q->Grandeur_pointee());
  KV_VERIF(v != nullptr, "\n *** erreur la grandeur " << Nom_GrandeurGlobale(amor_cinet_visqueux)
                                                      << " n'est pas un entier ");
  *v->ConteneurEntier() = amortissement_visqueux_actif ? 0 : 1;
}

// Derives the damping at the start of the calculation from typeCalRelaxation, then publishes it.
// Type 4 starts like type 1, without viscous damping, since its viscous phase comes after a
// threshold. When a restart file is read, this switch is also what rejects a type other than 1, 2
// or 4.
void AlgoriRelaxDyna::Amortissement_depuis_type()
{
  switch (typeCalRelaxation)
  {
    case 1:
    case 4: amortissement_visqueux_actif = false; break;
    case 2: amortissement_visqueux_actif = true; break;
    default:
      KV_ARRET("\n typeCalRelaxation = " << typeCalRelaxation
                                         << " cas non pris en compte dans AlgoriRelaxDyna::Lecture_Base_info_Parametre( "
                                         << "\n valeurs acceptees : 1, 2 ou 4 ");
  }
  Transfert_ParaGlob_AMOR_CINET_VISQUEUX();
}

// ------------------------------------------------------------------ command file

void AlgoriRelaxDyna::Defauts_parametres()
{
  // Values used when the command file has no PARA_TYPE_DE_CALCUL section. The tables go back to
  // one entry, so no separate option for the viscous phase remains. ncycle_calcul,
  // et_recalcul_masse_a_la_transition and the weightings are not touched here.
  typeCalRelaxation = 1;
  lambda = lambda_initial = 0.605;
  type_calcul_mass = 2;
  option_recalcul_mass = Tableau<int>(1, 0);
  fct_nD_option_recalcul_mass = Tableau<Fonction_nD*>(1, nullptr);
  nom_fct_nD_option_recalcul_mass = Tableau<std::string>(1);
  alpha = beta = gamma = theta = 1.;
  casMass_relax = 3;
  fac_epsilon = 1.;
  type_activation_contact = 1;
  choix_mini_masse_nul = 0;
  proportion_cinetique = 0.1;
  lambda_min = 0.605;
  lambda_max = 50.;
  delta_lambda = 0.1;
  pilotage_auto_lambda = false;
  cL_a_chaque_iteration = 0;
}

// Reads the section in three stages: a first record with the kind of relaxation, lambda and the
// mass options, then the optional groups, then the general parameters through Algori. The damping
// state is set and published before the general parameters are read, on the path with defaults as
// on the other.
void AlgoriRelaxDyna::lecture_Parametres(UtilLecture& e)
{
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_relaxation_dynam);
  deja_lue_entete_parametre = 1;
  lecture_parametres::VersMotCleSuivant(e, true);

  // Without the section header the record is left unread for Algori::lecture_Parametres, and
  // deja_lue_entete_parametre stays at 1. It becomes 2 once the header has been met and passed.
  if (!Contient(e, "PARA_TYPE_DE_CALCUL"))
  {
    Defauts_parametres();
    Amortissement_depuis_type();
    Algori::lecture_Parametres(e);
    Arret_statique_par_defaut();
    return;
  }
  deja_lue_entete_parametre = 2;
  e.NouvelleDonnee();

  // first record: the kind, lambda, the mass and its options of recalculation
  // the values are not a range: 3 has no damping of its own
  bool lu = RelaxLitEntier(e, "typeCalRelaxation=", 1, 0, 0, typeCalRelaxation);
  // The accepted values 1, 2 and 4 do not form an interval, so they are compared one by one here
  // instead of being given as bounds to RelaxLitEntier. An absent keyword gives 1, which passes.
  KV_VERIF(typeCalRelaxation == 1 || typeCalRelaxation == 2 || typeCalRelaxation == 4,
           "\n erreur en lecture du parametre typeCalRelaxation= , fichier "
               << e.Nom_fichier_courant() << " ligne " << e.Numero_ligne_courante() << " : la valeur "
               << typeCalRelaxation << " n'est pas prise en compte, valeurs acceptees : 1, 2 ou 4"
               << "\n " << kRelaxLecture << "( ... ");
  if (RelaxLitReel(e, "lambda=", 0.605, 0., 0., lambda))
    lu = true;
  // the masses are proportional to lambda: none or negative ones cannot damp anything
  KV_VERIF(lambda > 0., "\n erreur en lecture du parametre lambda= , fichier " << e.Nom_fichier_courant() << " ligne "
                                                                            << e.Numero_ligne_courante()
                                                                            << " : le facteur de masse doit etre "
                                                                               "strictement positif, valeur lue : "
                                                                            << lambda << "\n " << kRelaxLecture
                                                                            << "( ... ");
  // Keeps the value as read apart from lambda, which the weightings or the automatic control may
  // make vary.
  lambda_initial = lambda;
  if (RelaxLitEntier(e, "type_calcul_mass=", 2, 1, 2, type_calcul_mass))
    lu = true;
  // The tables are rebuilt with one entry before reading, so an option from an earlier reading
  // cannot remain. This must precede the opt_visqueux_recal_mass= block, which enlarges them to
  // two entries; in the other order the second option would be lost.
  if (RelaxMot(e, "option_recalcul_mass="))
  {
    e.Lecture_et_verif_mot_cle(kRelaxLecture, "option_recalcul_mass=");
    option_recalcul_mass = Tableau<int>(1, 0);
    fct_nD_option_recalcul_mass = Tableau<Fonction_nD*>(1, nullptr);
    nom_fct_nD_option_recalcul_mass = Tableau<std::string>(1);
    RelaxLitOption(e, option_recalcul_mass(1), nom_fct_nD_option_recalcul_mass(1));
    lu = true;
  }
  if (RelaxMot(e, "opt_visqueux_recal_mass="))
  {
    e.Lecture_et_verif_mot_cle(kRelaxLecture, "opt_visqueux_recal_mass=");
    // Entry 2 holds the option for the viscous phase, so a table size of 2 tells that it was
    // given: "opt_visqueux_recal_mass= 3" puts 3 in entry 2. The new entries are set explicitly
    // before the reading because RelaxLitOption leaves the number alone when a function name is
    // given.
    option_recalcul_mass.Change_taille(2);
    option_recalcul_mass(2) = 0;
    fct_nD_option_recalcul_mass.Change_taille(2);
    fct_nD_option_recalcul_mass(2) = nullptr;
    nom_fct_nD_option_recalcul_mass.Change_taille(2);
    nom_fct_nD_option_recalcul_mass(2).clear();
    RelaxLitOption(e, option_recalcul_mass(2), nom_fct_nD_option_recalcul_mass(2));
    lu = true;
  }
  // Types 2 and 4 have a viscous phase and select mode 4 of the artificial viscous damping in pa.
  // Type 1 leaves pa as it is.
  if (typeCalRelaxation == 2 || typeCalRelaxation == 3 || typeCalRelaxation == 4)
    pa.Change_amort_visco_artificielle(4);
  // The record is closed and the next one loaded only if a parameter was found on it. Otherwise
  // the record after the header may already be an optional group, and moving on would skip it.
  if (lu)
  {
    e.Fin_enregistrement("les parametres de la relaxation dynamique");
    e.NouvelleDonnee();
  }

  // optional groups, one pass a record at least
  while (RelaxContientOptionnel(e))
  {
    // Each group that closes its record loads the next one, and the tests that follow then look at
    // that new record. One pass can thus take several records when they come in the order of the
    // tests; in another order more passes are made, with the same groups read.
    bool avance = false;
    if (Contient(e, "parametre_calcul_de_la_masse_"))
    {
      e.Lecture_et_verif_mot_cle(kRelaxLecture, "parametre_calcul_de_la_masse_");
      // type_calcul_mass comes from the first record and must be known here. The four coefficients
      // exist for type 1 only, and the range of casMass_relax= differs: 7 lies within the bounds
      // for type 2 (0 to 9) but outside those for type 1 (1 to 5).
      if (type_calcul_mass == 1)
      {
        RelaxLitReel(e, "alpha=", 1., 0., 0., alpha);
        RelaxLitReel(e, "beta=", 1., 0., 0., beta);
        RelaxLitReel(e, "gamma=", 1., 0., 0., gamma);
        RelaxLitReel(e, "theta=", 1., 0., 0., theta);
        RelaxLitEntier(e, "casMass_relax=", 3, 1, 5, casMass_relax);
      }
      else
        RelaxLitEntier(e, "casMass_relax=", 3, 0, 9, casMass_relax);
      e.Fin_enregistrement("parametre_calcul_de_la_masse_ et ses valeurs");
      e.NouvelleDonnee();
      avance = true;
    }
    if (Contient(e, "parametre_recalcul_de_la_masse_"))
    {
      e.Lecture_et_verif_mot_cle(kRelaxLecture, "parametre_recalcul_de_la_masse_");
      RelaxLitReel(e, "fac_epsilon=", 1., 0., 0., fac_epsilon);
      RelaxLitEntier(e, "ncycle_calcul=", 100, 1, std::numeric_limits<int>::max(), ncycle_calcul);
      // This word is recognised on the same record as parametre_recalcul_de_la_masse_. Its
      // presence alone sets the flag to 0; no value follows it, and nothing in this function sets
      // the flag back.
      if (Contient(e, "et_pas_recalcul_masse_a_la_transition_"))
      {
        e.Lecture_et_verif_mot_cle(kRelaxLecture, "et_pas_recalcul_masse_a_la_transition_");
        et_recalcul_masse_a_la_transition = 0;
      }
      e.Fin_enregistrement("parametre_recalcul_de_la_masse_ et ses valeurs");
      e.NouvelleDonnee();
      avance = true;
    }
    if (Contient(e, "pilotageAutolambda_"))
    {
      e.Lecture_et_verif_mot_cle(kRelaxLecture, "pilotageAutolambda_");
      // The keyword alone switches the automatic control on. The three values are optional and
      // must stand on the same record; those left out become 0.605, ConstMath::grand and 0.1.
      pilotage_auto_lambda = true;
      RelaxLitReel(e, "lambda_min=", 0.605, 0.5, 50., lambda_min);
      RelaxLitReel(e, "lambda_max=", ConstMath::grand, 0.5, ConstMath::grand, lambda_max);
      RelaxLitReel(e, "delta_lambda=", 0.1, 0., ConstMath::grand, delta_lambda);
      e.Fin_enregistrement("pilotageAutolambda_ et ses valeurs");
      e.NouvelleDonnee();
      avance = true;
    }
    // The parameters from here on may share one record, so they are not closed one by one: each
    // sets this flag and the record is closed once, after the last test. Closing it earlier would
    // lose the keywords still to be read on it.
    bool sur_le_record = false;
    if (Contient(e, "parametre_activation_du_contact_"))
    {
      e.Lecture_et_verif_mot_cle(kRelaxLecture, "parametre_activation_du_contact_");
      RelaxLitEntier(e, "type_activation_contact=", 1, 0, 2, type_activation_contact);
      sur_le_record = true;
    }
    if (RelaxLitEntier(e, "choix_mini_masse_nul=", 0, 0, 2, choix_mini_masse_nul))
      sur_le_record = true;
    if (RelaxLitReel(e, "proportion_cinetique=", 0.1, 0., 1., proportion_cinetique))
      sur_le_record = true;
    // Reads the name that follows a weighting keyword. nom is changed only after a successful
    // reading, and false means that the keyword is not on the record.
    auto nom_ponderation = [&](const char* mot, std::string& nom) {
      if (!Contient(e, mot))
        return false;
      std::string lu_nom;
      e.Lecture_mot_cle_et_string(kRelaxLecture, mot, lu_nom);
      RelaxVerifLu(e, mot);
      nom = lu_nom;
      return true;
    };
    std::string nom;
    if (nom_ponderation("propCinetiqueAvecPonderation_temps_", nom))
    {
      // A keyword given again replaces the earlier weighting, which is deleted first since this
      // object owns it. Only the name of the curve or function is stored at this stage; the same
      // holds for the three weightings below.
      delete ponderation_prop_temps;
      ponderation_prop_temps = new Ponderation_temps;
      ponderation_prop_temps->Nom_fonction() = nom;
      sur_le_record = true;
    }
    if (nom_ponderation("propCinetiqueAvecPonderation_Globale_", nom))
    {
      delete ponderation_prop_GGlobal;
      ponderation_prop_GGlobal = new Ponderation_GGlobal;
      ponderation_prop_GGlobal->Nom_fonction() = nom;
      sur_le_record = true;
    }
    if (nom_ponderation("lambdaAvecPonderation_temps_", nom))
    {
      delete ponderation_lambda_temps;
      ponderation_lambda_temps = new Ponderation_temps;
      ponderation_lambda_temps->Nom_fonction() = nom;
      sur_le_record = true;
    }
    if (nom_ponderation("lambdaAvecPonderation_Globale_", nom))
    {
      delete ponderation_lambda_GGlobal;
      ponderation_lambda_GGlobal = new Ponderation_GGlobal;
      ponderation_lambda_GGlobal->Nom_fonction() = nom;
      sur_le_record = true;
    }
    if (Contient(e, "cL_a_chaque_iteration_"))
    {
      e.Lecture_et_verif_mot_cle(kRelaxLecture, "cL_a_chaque_iteration_");
      *e.flot_donnee >> cL_a_chaque_iteration;
      // The stream is checked before the value: a failed extraction stores 0 in the integer, and
      // the test for 0 or 1 below would accept it.
      RelaxVerifLu(e, "cL_a_chaque_iteration_");
      KV_VERIF(cL_a_chaque_iteration == 0 || cL_a_chaque_iteration == 1,
               "\n erreur en lecture du parametre cL_a_chaque_iteration_ : 0 ou 1 attendu, on a lu "
                   << cL_a_chaque_iteration << "\n " << kRelaxLecture << "( ... ");
      sur_le_record = true;
    }
    // Reached without any of the shared keywords, the record stays open, and avance then depends
    // on the groups read earlier in the pass.
    if (sur_le_record)
    {
      e.Fin_enregistrement("les parametres de la relaxation dynamique");
      e.NouvelleDonnee();
      avance = true;
    }
    // a keyword that is not where it must be would be met again for ever
    KV_VERIF(avance, "\n erreur en lecture des parametres de la relaxation dynamique, mot cle mal place sur la ligne: "
                         << e.ligne_filtree << "\n " << kRelaxLecture << "( ... ");
    // The next record may open another section of the command file. Leaving here keeps the
    // optional words from being searched for in a record that belongs to that section.
    if (RelaxMotCleGlobal(e))
      break;
  }
  // The type is final at this point, so the damping state can be published.
  // Arret_statique_par_defaut comes last because it completes a stop criterion still at 0 after
  // the general parameters have been read.
  Amortissement_depuis_type();
  Algori::lecture_Parametres(e);
  Arret_statique_par_defaut();
}

void AlgoriRelaxDyna::Arret_statique_par_defaut()
{
  // the default bound of the displacement criterion is a length blind to the size of the
  // structure: met long before the equilibrium on a small one, it is no end of its own
  if (arret_a_equilibre_statique == 0 && !max_deltaX_pourRelaxDyn_lu && typeCalRelaxation != 2)
    arret_a_equilibre_statique = 1;
}

// Writes three empty complex types, and only for XML_ACTION_INTERACTIVE; with another value the
// file is left unchanged.
void AlgoriRelaxDyna::SchemaXML_Algori(std::ofstream& sort, const Enum_IO_XML enu) const
{
  if (enu != XML_ACTION_INTERACTIVE)
    return;
  sort << "\n <!--  ********** algorithme dynamique relaxation dynamique  ********************  -->";
  const char* noms[] = {"INIT", "EXECUTION", "FIN_ALGO_EXPLI"};
  const char* docs[] = {" initialisation de l'algo ",
                        " execution de l'ensemble de l'algo, sans l'initialisation et la derniere passe ",
                        "  fin de l'algo "};
  // noms and docs are paired by index, so an action added to one needs its text in the other and a
  // new loop bound.
  for (int i = 0; i < 3; ++i)
    sort << "\n<xs:complexType name=\"" << noms[i] << "\" >"
         << "\n    <xs:annotation>"
         << "\n      <xs:documentation>" << docs[i] << "\n      </xs:documentation>"
         << "\n    </xs:annotation>"
         << "\n</xs:complexType>";
}

// Writes the section header as an active line and the explanations behind '#', then lets
// Info_com_parametres add the general parameters. The keywords, ranges and defaults quoted in the
// text are not tied to lecture_Parametres by the code, so a change there has to be carried over
// here by hand.
void AlgoriRelaxDyna::Info_commande_parametres(UtilLecture& entreePrinc)
{
  KV_VERIF(entreePrinc.Commande_pointInfo() != nullptr,
           "\n *** erreur: pas de fichier de commande en construction \n AlgoriRelaxDyna::Info_commande_parametres(... ");
  // The reference is taken after the check above, because the pointer returned by
  // Commande_pointInfo is dereferenced here.
  std::ofstream& sort = *entreePrinc.Commande_pointInfo();
  sort << "\n#--------------------------------------------------------------------"
       << "\n#|  parametres (falcultatifs) associes l'algorithme de relaxation    |"
       << "\n#|  dynamique                                                         |"
       << "\n#--------------------------------------------------------------------"
       << "\n"
       << "\n    PARA_TYPE_DE_CALCUL"
       << "\n ## typeCalRelaxation= : 1 (defaut) amortissement cinetique, "
       << "\n ##                      2 amortissement visqueux critique, "
       << "\n ##                      4 amortissement cinetique puis visqueux a partir d'un seuil "
       << "\n ## exemple: "
       << "\n ##   typeCalRelaxation= 1   lambda= 0.7   type_calcul_mass= 1  option_recalcul_mass= 1  "
       << "\n ## le nombre de option_recalcul_mass= peut etre remplace par le mot cle "
       << "\n ## nom_fct_nD_option_recalcul_mass_ suivi du nom d'une fonction nD de grandeurs globales "
       << "\n ## uniquement, appelee a chaque iteration "
       << "\n ## cas 2, exemple: "
       << "\n ##   typeCalRelaxation= 2   lambda= 0.7   type_calcul_mass= 2  option_recalcul_mass= 4  "
       << "\n ## valeurs par defaut: typeCalRelaxation= 2 lambda= 0.605 type_calcul_mass= 2 option_recalcul_mass= 0 "
       << "\n ## cas 4, mots cles optionnels: proportion_cinetique= (defaut 0.1) "
       << "\n ##   propCinetiqueAvecPonderation_temps_ <courbe> , propCinetiqueAvecPonderation_Globale_ <fonction> "
       << "\n ##   et_pas_recalcul_masse_a_la_transition_ , opt_visqueux_recal_mass= <option> "
       << "\n ## exemple complet: "
       << "\n ##   typeCalRelaxation= 4   lambda= 0.7   type_calcul_mass= 2  option_recalcul_mass= 0 "
          "opt_visqueux_recal_mass= 3 "
       << "\n ##   parametre_recalcul_de_la_masse_  ncycle_calcul= 50 et_pas_recalcul_masse_a_la_transition_ "
       << "\n ##   proportion_cinetique= 0.05 "
       << "\n ## masse de type 1 (parametre_calcul_de_la_masse_ alpha= beta= gamma= theta= casMass_relax=): "
       << "\n ##   mi=lambda*(ep/8)*(alpha*K+beta*mu+gamma*Isig/3+theta/2*Sig_mises "
       << "\n ##   casMass_relax= 1 somme, 2 maximum, 3 moyenne, 4 moyenne divisee par la section, "
       << "\n ##   5 somme divisee par la section "
       << "\n ## masse de type 2 (parametre_calcul_de_la_masse_ casMass_relax=): m_(a_i) = lambda/2 * S(a_i) "
       << "\n ##   0: S la diagonale assemblee, 1: son maxi sur le noeud, 2: somme des bornes de ligne des "
       << "\n ##   elements, 3: son maxi sur le noeud, 4: maxi de 2 et de deux fois la diagonale, 5: idem "
       << "\n ##   au maxi sur le noeud, 6 et 7: comme 2 et 3 avec la raideur globale, 8: maxi de la somme "
       << "\n ##   de ligne globale et de quatre fois |K(m,m)|, 9: idem au maxi sur le noeud (3 par defaut) "
       << "\n ## recalcul de la masse (option_recalcul_mass=): -1 a chaque iteration, 0 (defaut) a la "
       << "\n ##   premiere iteration de l'increment, 1 et 2 en plus apres chaque amortissement cinetique, "
       << "\n ##   3 tous les ncycle_calcul= iterations, 4 lorsque epsilon depasse fac_epsilon= , "
       << "\n ##   5 au premier increment seulement "
       << "\n ##   parametre_recalcul_de_la_masse_  fac_epsilon= 1.  ncycle_calcul= 100 "
       << "\n ## pilotage de lambda: lambdaAvecPonderation_temps_ <courbe>, lambdaAvecPonderation_Globale_ "
       << "\n ##   <fonction nD>, ou automatique: "
       << "\n ##   pilotageAutolambda_   lambda_min= 0.6 lambda_max= 7  delta_lambda= 0.1"
       << "\n ## parametre_activation_du_contact_ type_activation_contact= 0: nouveaux contacts en fin "
       << "\n ##   d'increment, 1 (defaut) a chaque iteration, 2 a chaque iteration et en fin d'increment "
       << "\n ## choix_mini_masse_nul= 0 (defaut) rien, 1 masse nulle remplacee par le maxi, 2 par la moyenne "
       << "\n ## cL_a_chaque_iteration_ 0 (defaut) ou 1: conditions limites imposees a chaque iteration "
       << "\n   ";
  Info_com_parametres(entreePrinc);
  sort << "\n" << std::endl;
}

// ------------------------------------------------------------------ restart file

void AlgoriRelaxDyna::Ecrit_Base_info_Parametre(std::ostream& sort, const int& cas)
{
  // Case 1 saves the full set of parameters, case 2 just the current lambda.
  // Lecture_Base_info_Parametre reads by position, word after word, so a value added, removed or
  // moved here needs the same change there.
  switch (cas)
  {
    case 1:
    {
      // Each label is one word followed by a blank, because the reader skips it with a single
      // extraction: "lambda= 0.7" is taken as "lambda=" and then 0.7. The number of options is the
      // exception, its separate ":" making two words to skip.
      sort << "\n typeCalRelaxation= " << typeCalRelaxation << "\n lambda= " << lambda
           << " type_calcul_mass= " << type_calcul_mass
           << " nombre_option_option_recalcul_mass : " << option_recalcul_mass.Taille();
      // One line per option, and its label tells the reader what follows. A fixed 0 followed by a
      // function f gives "valeur_fixe_option_recalcul_mass(1)= 0" and
      // "nom_fct_nD_option_recalcul_mass(2)= f". The index is joined to the label without a blank,
      // so the label remains one word.
      for (int i = 1; i <= option_recalcul_mass.Taille(); ++i)
        if (!nom_fct_nD_option_recalcul_mass(i).empty())
          sort << "\n nom_fct_nD_option_recalcul_mass(" << i << ")= " << nom_fct_nD_option_recalcul_mass(i);
        else
          sort << "\n valeur_fixe_option_recalcul_mass(" << i << ")= " << option_recalcul_mass(i);
      sort << " alpha= " << alpha << " beta= " << beta << " gamma= " << gamma << " theta= " << theta
           << " casMass_relax= " << casMass_relax << " fac_epsilon= " << fac_epsilon
           << " type_activation_contact= " << type_activation_contact
           << " choix_mini_masse_nul= " << choix_mini_masse_nul << " proportion_cinetique= " << proportion_cinetique
           << " et_recalcul_masse_a_la_transition= " << et_recalcul_masse_a_la_transition
           << "\n lambda_min= " << lambda_min << " lambda_max= " << lambda_max << " delta_lambda " << delta_lambda
           << " pilotage_auto_lambda= " << (pilotage_auto_lambda ? 1 : 0);
      // Each weighting is written as a label, then 1 and its own data, or 0 and nothing more. The
      // reader decides on the number and does not look at the label. The order lambda by time,
      // lambda by global quantity, kinetic proportion by time, kinetic proportion by global
      // quantity is fixed by the reader.
      if (ponderation_lambda_temps != nullptr)
      {
        sort << "\n ponderationTemps_lambda 1 ";
        ponderation_lambda_temps->Ecriture_base_info(sort, cas, true);
      }
      else
        sort << "\n ponderationTemps_lambda 0 ";
      if (ponderation_lambda_GGlobal != nullptr)
      {
        sort << "\n ponderationGrandeurGlobale_lambda 1 ";
        ponderation_lambda_GGlobal->Ecriture_base_info(sort, cas, true);
      }
      else
        sort << "\n ponderationGrandeurGlobale_lambda 0 ";
      if (ponderation_prop_temps != nullptr)
      {
        sort << "\n ponderation_prop_cinetique 1 ";
        ponderation_prop_temps->Ecriture_base_info(sort, cas, true);
      }
      else
        sort << "\n ponderationTemps_prop_cinetique 0 ";
      if (ponderation_prop_GGlobal != nullptr)
      {
        sort << "\n ponderationGrandeurGlobale_prop_cinetique 1 ";
        ponderation_prop_GGlobal->Ecriture_base_info(sort, cas, true);
      }
      else
        sort << "\n ponderationGrandeurGlobale_prop_cinetique 0 ";
      // The label cL_a_chaque_iteration is compared letter for letter when read back, so it is
      // written without the "=" that the other labels carry.
      sort << " ncycle_calcul= " << ncycle_calcul << " "
           << "\n cL_a_chaque_iteration " << cL_a_chaque_iteration << " " << std::flush;
      break;
    }
    case 2: sort << "\n lambda= " << lambda << " "; break;
    default:
      KV_ARRET("\nErreur : valeur incorrecte du type de sauvegarde !\n"
               << "AlgoriRelaxDyna::Ecrit_Base_info_Parametre(ostream&  ,const int& )"
               << " cas= " << cas);
  }
}

// Reads back what Ecrit_Base_info_Parametre wrote for the same cas. When disponible is false,
// nothing is taken from the stream and the current parameters stay.
void AlgoriRelaxDyna::Lecture_Base_info_Parametre(std::istream& ent, const int& cas, bool disponible)
{
  if (!disponible)
    return;
  std::string mot;
  switch (cas)
  {
    case 1:
    {
      RelaxLitReprise(ent, mot, "typeCalRelaxation");
      RelaxLitReprise(ent, typeCalRelaxation, "typeCalRelaxation");
      // Called as soon as the type is known: it stops on a value other than 1, 2 or 4 and
      // publishes the damping state that goes with the type.
      Amortissement_depuis_type();
      RelaxLitReprise(ent, mot, "lambda");
      RelaxLitReprise(ent, lambda, "lambda");
      RelaxLitReprise(ent, mot, "type_calcul_mass");
      RelaxLitReprise(ent, type_calcul_mass, "type_calcul_mass");
      KV_VERIF(type_calcul_mass == 1 || type_calcul_mass == 2,
               "\n erreur en lecture de type_calcul_mass= " << type_calcul_mass << kRelaxReprise);
      ent >> mot >> mot;  // "nombre_option_option_recalcul_mass" ":"
      int nb = 0;
      RelaxLitReprise(ent, nb, "nombre_option_option_recalcul_mass");
      // The count is checked before it is used as a table size, so a misread number cannot create
      // tables of an absurd size.
      KV_VERIF(nb == 1 || nb == 2, "\n erreur en lecture de nombre_option_option_recalcul_mass : " << nb
                                       << ", 1 ou 2 attendu" << kRelaxReprise);
      // The tables are rebuilt at the size read. The saved file holds function names and no
      // functions, so the pointers restart at null, and the number of an option ruled by a
      // function stays 0.
      option_recalcul_mass = Tableau<int>(nb, 0);
      fct_nD_option_recalcul_mass = Tableau<Fonction_nD*>(nb, nullptr);
      nom_fct_nD_option_recalcul_mass = Tableau<std::string>(nb);
      for (int i = 1; i <= nb; ++i)
      {
        RelaxLitReprise(ent, mot, "option_recalcul_mass");
        // The label chooses between the two forms: "nom_fct_nD_option_recalcul_mass(2)=" contains
        // the searched text and is followed by a name, while
        // "valeur_fixe_option_recalcul_mass(1)=" does not and is followed by an integer.
        if (mot.find("nom_fct_nD_option_recalcul_mass") != std::string::npos)
          RelaxLitReprise(ent, nom_fct_nD_option_recalcul_mass(i), "nom_fct_nD_option_recalcul_mass");
        else
          RelaxLitReprise(ent, option_recalcul_mass(i), "valeur_fixe_option_recalcul_mass");
      }
      // From here to the weightings each label is skipped without being compared, so the values go
      // to the members purely by their order. A stream that ends on a label is caught by the
      // reading of the value after it.
      ent >> mot;
      RelaxLitReprise(ent, alpha, "alpha");
      ent >> mot;
      RelaxLitReprise(ent, beta, "beta");
      ent >> mot;
      RelaxLitReprise(ent, gamma, "gamma");
      ent >> mot;
      RelaxLitReprise(ent, theta, "theta");
      ent >> mot;
      RelaxLitReprise(ent, casMass_relax, "casMass_relax");
      ent >> mot;
      RelaxLitReprise(ent, fac_epsilon, "fac_epsilon");
      ent >> mot;
      RelaxLitReprise(ent, type_activation_contact, "type_activation_contact");
      ent >> mot;
      RelaxLitReprise(ent, choix_mini_masse_nul, "choix_mini_masse_nul");
      ent >> mot;
      RelaxLitReprise(ent, proportion_cinetique, "proportion_cinetique");
      ent >> mot;
      RelaxLitReprise(ent, et_recalcul_masse_a_la_transition, "et_recalcul_masse_a_la_transition");
      ent >> mot;
      RelaxLitReprise(ent, lambda_min, "lambda_min");
      ent >> mot;
      RelaxLitReprise(ent, lambda_max, "lambda_max");
      ent >> mot;
      RelaxLitReprise(ent, delta_lambda, "delta_lambda");
      ent >> mot;
      // The flag was written as 1 or 0 and is read through an int; a value other than 0 counts as
      // true.
      int pilote = 0;
      RelaxLitReprise(ent, pilote, "pilotage_auto_lambda");
      pilotage_auto_lambda = pilote != 0;
      int present = 0;
      ent >> mot;
      RelaxLitReprise(ent, present, "ponderationTemps_lambda");
      // With 1 the data of the weighting follow and must be consumed by it, into the existing
      // object if the command file already created one. With 0 nothing follows, and a weighting
      // already present is kept. The three other weightings work in the same way.
      if (present == 1)
      {
        if (ponderation_lambda_temps == nullptr)
          ponderation_lambda_temps = new Ponderation_temps;
        ponderation_lambda_temps->Lecture_base_info(ent, cas);
      }
      ent >> mot;
      RelaxLitReprise(ent, present, "ponderationGrandeurGlobale_lambda");
      if (present == 1)
      {
        if (ponderation_lambda_GGlobal == nullptr)
          ponderation_lambda_GGlobal = new Ponderation_GGlobal;
        ponderation_lambda_GGlobal->Lecture_base_info(ent, cas);
      }
      ent >> mot;
      RelaxLitReprise(ent, present, "ponderation_prop_cinetique");
      if (present == 1)
      {
        if (ponderation_prop_temps == nullptr)
          ponderation_prop_temps = new Ponderation_temps;
        ponderation_prop_temps->Lecture_base_info(ent, cas);
      }
      ent >> mot;
      RelaxLitReprise(ent, present, "ponderationGrandeurGlobale_prop_cinetique");
      if (present == 1)
      {
        if (ponderation_prop_GGlobal == nullptr)
          ponderation_prop_GGlobal = new Ponderation_GGlobal;
        ponderation_prop_GGlobal->Lecture_base_info(ent, cas);
      }
      ent >> mot;
      RelaxLitReprise(ent, ncycle_calcul, "ncycle_calcul");
      ent >> mot;
      // This label, unlike the ones before it, is compared. As it comes last, it also reveals a
      // shift in the preceding words: if one was missing or in excess, another word would stand
      // here and the reading stops.
      if (mot != "cL_a_chaque_iteration")
        KV_ARRET("\n erreur en lecture du parametre cL_a_chaque_iteration"
                 << "\n on attendait le mot : cL_a_chaque_iteration , au lieu de " << mot << kRelaxReprise);
      RelaxLitReprise(ent, cL_a_chaque_iteration, "cL_a_chaque_iteration");
      break;
    }
    case 2:
    {
      // The label and the value still have to be extracted, although the value is not used, so
      // that the stream stands after this record for whatever is read next.
      double lambda_lu = 0.;
      ent >> mot >> lambda_lu;  // kept for the record, the current lambda stays
      break;
    }
    default:
      KV_ARRET("\nErreur : valeur incorrecte du type de sauvegarde !\n"
               << "AlgoriRelaxDyna::Lecture_Base_info_Parametre(istream&  ,const int& )"
               << " cas= " << cas);
  }
}
