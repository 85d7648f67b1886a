// Static implicit calculation: construction, parameters of the command file and of the
// restart file, driver.

#include "algorithms/static/AlgoriNonDyna.h"
#include "algorithms/LectureParametres.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "Resolin/Mat_abstraite.h"
#include "assembly/Assemblage.h"
#include "conditions/Charge.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "mesh/LesMaillages.h"

namespace
{
// Builds the static implicit algorithm, sets its parameters and manages the storage its iterations
// use. The parameters come from the command file through lecture_Parametres or from a restart
// record through Lecture_Base_info_Parametre, which reads back exactly the labels and order that
// Ecrit_Base_info_Parametre wrote. The acceleration storage is sized from those parameters, so
// Dimensionne_acceleration has to follow them, and it needs a further call once the number of
// unknowns is known. Matrices, assembler and line-search vectors are owned through raw pointers
// and released by the destructor.
const char* const kNomLecture = "\n AlgoriNonDyna::lecture_Parametres( ... ";

// The keywords of this algorithm in the parameter section.
const char* const kMotsCles[10] = {"acceleration_convergence_=", "cas_acceleration_convergence_=",
                                   "nb_vec_cycle_=",           "deb_newton_modifie_=",
                                   "fin_newton_modifie_=",     "nb_iter_NM_=",
                                   "deb_raideur_moyenne_=",    "fin_raideur_moyenne_=",
                                   "nb_raideur_moyenne_=",     "cL_a_chaque_iteration_"};

// Looks for a keyword anywhere in the current filtered line, not for a whole word. This answer
// alone decides whether lecture_Parametres keeps consuming lines.
bool ContientMotCle(const UtilLecture& e)
{
  for (const char* m : kMotsCles)
    if (e.ligne_filtree.find(m) != std::string::npos)
      return true;
  return false;
}

// Reads the value that follows a keyword already taken from the stream. For a bool the stream
// accepts only 0 or 1, so a 2 or a word such as "true" ends in the error below.
template <class T>
T LireValeur(UtilLecture& e, const std::string& mot)
{
  T v{};
  *e.flot_donnee >> v;
  KV_VERIF(!e.flot_donnee->fail(), "\n erreur en lecture de la valeur du parametre " << mot << kNomLecture);
  return v;
}
}  // namespace

// ------------------------------------------------------------------ construction

AlgoriNonDyna::AlgoriNonDyna() : Algori() {}

// The tables start with one null entry, which the release loops can go over before any matrix
// exists. Virtual calls made from here run this class's versions, even while a derived object is
// being built.
AlgoriNonDyna::AlgoriNonDyna(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                             const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc)
    : Algori(non_dynamique, avec_typeDeCalcul, soustype, avec_soustypeDeCalcul, entreePrinc),
      tab_mato(1, nullptr), tab_mato_NM(1, nullptr), tab_raideur_moyenne(1, nullptr)
{
  // 0 reads the parameters, -11 writes a commented model of them into the command file under
  // construction, -12 leaves the defaults in place.
  switch (entreePrinc.Lec_ent_info())
  {
    case 0: lecture_Parametres(entreePrinc); break;
    case -11: Info_commande_parametres(entreePrinc); break;
    case -12: break;
    default: Sortie(1);
  }
  // Must come after the switch, since the sizes depend on the nb_vec_cycle and the variant just
  // read.
  Dimensionne_acceleration();
}

// Copies the parameters and the acceleration vectors but none of the owned pointers: matrices,
// assembler and line-search vectors stay null in the copy, so two objects never delete the same
// memory. The copy must therefore be initialised before it can iterate.
AlgoriNonDyna::AlgoriNonDyna(const AlgoriNonDyna& algo)
    : Algori(algo), deb_newton_modifie(algo.deb_newton_modifie), fin_newton_modifie(algo.fin_newton_modifie),
      nb_iter_NM(algo.nb_iter_NM), deb_raideur_moyenne(algo.deb_raideur_moyenne),
      fin_raideur_moyenne(algo.fin_raideur_moyenne), nb_raideur_moyenne(algo.nb_raideur_moyenne),
      cL_a_chaque_iteration(algo.cL_a_chaque_iteration), tab_mato(1, nullptr), tab_mato_NM(1, nullptr),
      tab_raideur_moyenne(1, nullptr), tab_delta_ddl_acc(algo.tab_delta_ddl_acc), tab_proj_acc(algo.tab_proj_acc),
      coef_acc(algo.coef_acc), second_membre_acc(algo.second_membre_acc), X_acc(algo.X_acc),
      deltaX_debut_cycle(algo.deltaX_debut_cycle), nb_vec_cycle(algo.nb_vec_cycle),
      cas_acceleration_convergence(algo.cas_acceleration_convergence),
      acceleration_convergence(algo.acceleration_convergence)
{
  // mat_acc is not in the list above; with the acceleration on, it gets its size here.
  Dimensionne_acceleration();
}

// Pointers that were never allocated are still null, and deleting null does nothing.
AlgoriNonDyna::~AlgoriNonDyna()
{
  Libere_matrices();
  delete assembleur;
  delete ls_delta;
  delete ls_travail1;
  delete ls_residu;
  delete ls_travail2;
}

// Can be called repeatedly: every table goes back to a single null entry, so a second call finds
// nothing to delete.
void AlgoriNonDyna::Libere_matrices()
{
  for (int i = 1; i <= tab_mato.Taille(); ++i) delete tab_mato(i);
  for (int i = 1; i <= tab_mato_NM.Taille(); ++i) delete tab_mato_NM(i);
  for (int i = 1; i <= tab_raideur_moyenne.Taille(); ++i)
    if (tab_raideur_moyenne(i) != nullptr)
    {
      // The averaged stiffnesses are held on two levels: the matrices go first, then the table
      // that holds them, because its entries can't be reached afterwards.
      for (int j = 1; j <= tab_raideur_moyenne(i)->Taille(); ++j) delete (*tab_raideur_moyenne(i))(j);
      delete tab_raideur_moyenne(i);
    }
  // These assignments drop the old pointers, so they must stay after the deletes.
  tab_mato = Tableau<Mat_abstraite*>(1, nullptr);
  tab_mato_NM = Tableau<Mat_abstraite*>(1, nullptr);
  tab_raideur_moyenne = Tableau<Tableau<Mat_abstraite*>*>(1, nullptr);
  // mato and mato_NM only alias first entries of the tables; they are cleared, not deleted, since
  // the loops above have already freed what they pointed to.
  mato = nullptr;
  mato_NM = nullptr;
}

// Works in two stages. Without nbddl, as in the constructors, it sizes the tables and the small
// system; with nbddl > 0 it also gives each vector its length. Nothing is allocated while the
// acceleration is off, so turning the flag on later requires another call.
void AlgoriNonDyna::Dimensionne_acceleration(int nbddl)
{
  if (!acceleration_convergence)
    return;
  // the oscillation test compares an iteration with the three before it: a ring of four
  if (cas_acceleration_convergence == 4 && nb_vec_cycle < 2)
    nb_vec_cycle = 2;
  // With the default of 8 vectors the ring has 10 slots and the system is of order 9. Variant 4
  // given 1 vector is first raised to 2, which yields its ring of four.
  const int n = nb_vec_cycle + 2;
  // An existing table of the right size is kept, whereas the coefficients, the right-hand side and
  // the matrix are set up again at each call.
  if (tab_delta_ddl_acc.Taille() != n)
    tab_delta_ddl_acc = Tableau<Vecteur>(n);
  if (tab_proj_acc.Taille() != n)
    tab_proj_acc = Tableau<Vecteur>(n);
  coef_acc = Vecteur(nb_vec_cycle + 1);
  second_membre_acc = Vecteur(nb_vec_cycle + 1);
  mat_acc.Change_taille(nb_vec_cycle + 1, nb_vec_cycle + 1, 0.);
  // The number of unknowns isn't known yet, so the vectors keep their present length.
  if (nbddl <= 0)
    return;
  for (int m = 1; m <= n; ++m)
  {
    // variant 4 keeps one residual maximum per iteration
    tab_delta_ddl_acc(m) = Vecteur(cas_acceleration_convergence <= 3 ? nbddl : 1);
    tab_proj_acc(m) = Vecteur(nbddl);
  }
  X_acc = Vecteur(nbddl);
  deltaX_debut_cycle = Vecteur(nbddl);
  delta_ddl_acc = Vecteur(nbddl);
}

int AlgoriNonDyna::Numero_sortie_iteration(int icharge, int compteur)
{
  // Computed in long long before narrowing. Increment 2003, iteration 12 gives 3 x 1000000 + 12 =
  // 3000012, and the largest result, 1999999999, fits a 32-bit int. Increments 2000 apart share
  // their numbers.
  const long long n = static_cast<long long>(icharge % 2000) * 1000000LL + compteur % 1000000;
  return static_cast<int>(n);
}

// Duplicates the algorithm passed in, not the object it is called on. The new object belongs to
// the caller.
Algori* AlgoriNonDyna::New_idem(const Algori* algo) const
{
  // The static_cast below performs no check of its own: this test is what justifies it, so Sortie
  // must not return here.
  if (algo->TypeDeCalcul() != non_dynamique)
  {
    std::cout << "\n *** erreur lors de la creation par copie d'un algo NON_DYNA "
              << " l'algo passe en parametre est en fait : " << Nom_TypeCalcul(algo->TypeDeCalcul())
              << " arret !! ";
    Sortie(1);
  }
  return new AlgoriNonDyna(*static_cast<const AlgoriNonDyna*>(algo));
}

bool AlgoriNonDyna::ActionInteractiveAlgo()
{
  std::cout << "\n commande? ";
  return false;
}

// ------------------------------------------------------------------ driver

void AlgoriNonDyna::Execution(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                              LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                              VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock,
                              Charge* charge, LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats)
{
  Execution_increments(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                       charge, lesCondLim, lesContacts, resultats);
}

// ------------------------------------------------------------------ command file

void AlgoriNonDyna::lecture_Parametres(UtilLecture& entreePrinc)
{
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(non_dynamique);
  // Holds 1 until the section header has been met and 2 once it has been consumed; it is settled
  // before the base class does its own reading.
  deja_lue_entete_parametre = 1;
  MotCle motCle(tab_Zero_string());
  lecture_parametres::VersMotCleSuivant(entreePrinc, true);

  // The section is optional: without its header the members keep their current values.
  if (entreePrinc.ligne_filtree.find("PARA_TYPE_DE_CALCUL") != std::string::npos)
  {
    deja_lue_entete_parametre = 2;
    entreePrinc.NouvelleDonnee();
    // Each pass takes one word and its value. For "nb_iter_NM_= 5 nb_vec_cycle_= 8", two passes
    // set the members, and a third finds the record empty and loads the next one. The first line
    // without a keyword ends the loop and stays current for the base class.
    while (ContientMotCle(entreePrinc))
    {
      // Words are split at blanks, so a value must be separated from its keyword: "nb_iter_NM_=5"
      // arrives as a single word, matches no branch and is refused as unknown.
      std::string mot;
      *entreePrinc.flot_donnee >> mot;
      if (entreePrinc.flot_donnee->fail())
      {
        // record exhausted: on to the next one
        entreePrinc.NouvelleDonnee();
        continue;
      }
      if (mot == "acceleration_convergence_=")
      {
        acceleration_convergence = LireValeur<bool>(entreePrinc, mot);
      }
      else if (mot == "cas_acceleration_convergence_=")
      {
        cas_acceleration_convergence = LireValeur<int>(entreePrinc, mot);
        // The range matters beyond this check: Dimensionne_acceleration gives variants up to 3
        // full-length vectors and variant 4 vectors of one component.
        KV_VERIF(cas_acceleration_convergence >= 1 && cas_acceleration_convergence <= 4,
                 "\n erreur en lecture de  cas_acceleration_convergence "
                     << "\n on attendait une valeur comprise entre 1 et 4 au lieu de: "
                     << cas_acceleration_convergence << kNomLecture);
      }
      else if (mot == "nb_vec_cycle_=")
      {
        nb_vec_cycle = LireValeur<int>(entreePrinc, mot);
        KV_VERIF(nb_vec_cycle >= 1, "\n erreur en lecture de  nb_vec_cycle "
                                        << "\n on attendait une valeur positive non nulle " << nb_vec_cycle
                                        << kNomLecture);
        if (cas_acceleration_convergence == 4 && nb_vec_cycle <= 3)
        {
          std::cout << "\n ***warning**** en lecture de  nb_vec_cycle "
                    << "\n dans le cas ou cas_acceleration_convergence ==  4 , nb_vec_cycle doit etre sup a 2 "
                       "par defaut ";
          nb_vec_cycle = 2;
        }
      }
      else if (mot == "deb_newton_modifie_=")
        deb_newton_modifie = LireValeur<int>(entreePrinc, mot);
      else if (mot == "fin_newton_modifie_=")
        fin_newton_modifie = LireValeur<int>(entreePrinc, mot);
      else if (mot == "nb_iter_NM_=")
        nb_iter_NM = LireValeur<int>(entreePrinc, mot);
      else if (mot == "deb_raideur_moyenne_=")
        deb_raideur_moyenne = LireValeur<int>(entreePrinc, mot);
      else if (mot == "fin_raideur_moyenne_=")
        fin_raideur_moyenne = LireValeur<int>(entreePrinc, mot);
      else if (mot == "nb_raideur_moyenne_=")
        nb_raideur_moyenne = LireValeur<int>(entreePrinc, mot);
      else if (mot == "cL_a_chaque_iteration_")
        cL_a_chaque_iteration = LireValeur<int>(entreePrinc, mot);
      else
        KV_VERIF(false, "\n erreur en lecture des parametres du calcul non_dynamique (PARA_TYPE_DE_CALCUL) : le mot \""
                            << mot << "\" n'est pas un de ses parametres, fichier " << entreePrinc.Nom_fichier_courant()
                            << " ligne " << entreePrinc.Numero_ligne_courante() << kNomLecture);
    }
    // Done after the loop, so the order of the two keywords doesn't matter. A start of 1 with 3
    // stiffnesses to average moves to 3, while a negative start is left alone because it means
    // off.
    if (deb_raideur_moyenne >= 0)
      deb_raideur_moyenne = std::max(deb_raideur_moyenne, nb_raideur_moyenne);
  }
  // Called with or without the section, so the general parameters are read in both cases.
  Algori::lecture_Parametres(entreePrinc);
}

// Writes only for XML_ACTION_INTERACTIVE and leaves the stream untouched for any other value.
void AlgoriNonDyna::SchemaXML_Algori(std::ofstream& sort, const Enum_IO_XML enu) const
{
  if (enu != XML_ACTION_INTERACTIVE)
    return;
  sort << "\n <!--  ********** algorithme implicite non dynamique ********************  -->";
  const char* const noms[3] = {"INIT", "EXECUTION", "FIN_ALGO_EXPLI"};
  // Runs parallel to noms, entry for entry. Each text opens an xs:documentation element that the
  // loop closes, so a new entry needs its opening tag.
  const char* const docs[3] = {
      "\n      <xs:documentation> initialisation de l'algo ",
      "\n      <xs:documentation> execution de l'ensemble de l'algo, sans l'initialisation et la derniere passe ",
      "\n      <xs:documentation>  fin de l'algo "};
  for (int i = 0; i < 3; ++i)
    sort << "\n<xs:complexType name=\"" << noms[i] << "\" >"
         << "\n    <xs:annotation>" << docs[i] << "\n      </xs:documentation>"
         << "\n    </xs:annotation>"
         << "\n</xs:complexType>";
}

// Writes the optional section as comments that a user can adapt. The keywords in the text must
// keep the spelling of kMotsCles, or lines copied from it won't be recognised when read.
void AlgoriNonDyna::Info_commande_parametres(UtilLecture& entreePrinc)
{
  std::cout << "\n# exemple des para facultatifs algo AlgoriNonDyna (rep o ou n defaut) ? ";
  const std::string rep = lect_return_defaut(true, "n");
  // The digit 0 counts as yes, like the letter o; an empty answer takes the default "n".
  if (rep == "o" || rep == "O" || rep == "0")
  {
    // The stream is required only for a yes answer, and must be checked before the reference below
    // is bound to it.
    KV_VERIF(entreePrinc.Commande_pointInfo() != nullptr,
             "\n *** erreur: pas de fichier de commande en construction \n AlgoriNonDyna::Info_commande_parametres(... ");
    std::ofstream& sort = *entreePrinc.Commande_pointInfo();
    sort << "\n#-----------------------------------------------------------------------";
    sort << "\n#|  parametres (falcultatifs ) associes au calcul implicite statique   |";
    sort << "\n#-----------------------------------------------------------------------";
    sort << "\n";
    sort << "\n  ##  PARA_TYPE_DE_CALCUL";
    sort << "\n  #  ................................................................";
    sort << "\n  # / acceleration  de convergence par extrapolation methode MMPE   /";
    sort << "\n  #..................................................................";
    sort << "\n  ##      acceleration_convergence_= 1 cas_acceleration_convergence_= 1 nb_vec_cycle_= 8 ";
    sort << "\n  # ";
    sort << "\n  # acceleration_convergence_= indique si oui (=1)  ou non (=0) on veut une acceleration ";
    sort << "\n  # cas_acceleration_convergence_= 1 : on projette  sur les vecteurs positions";
    sort << "\n  #                                2 : on projette  sur les vecteurs residus ";
    sort << "\n  # nb_vec_cycle_= indique le nombre de vecteur maxi que l'on prendre en compte ";
    sort << "\n  #                pour la projection";
    sort << "\n  #  ................................................................";
    sort << "\n  # / utilisation de Newton modifie                                 /";
    sort << "\n  #..................................................................";
    sort << "\n  # deb_newton_modifie_= indique le numero d'iteration de demarrage de la methode ";
    sort << "\n  #  (negatif => pas d'utilisation de NM)  ";
    sort << "\n  # nb_iter_NM_= nb de fois consecutive ou l'on utilise la raideur non mise a jour ";
    sort << "\n  #    ensuite la matrice est mise a jour, et on recommence nb_iter_NM ";
    sort << "\n  # fin_newton_modifie_= indique le numero d'iteration de fin de la methode ";
    sort << "\n  #  (negatif => pas de fin)  ";
    sort << "\n  #    ensuite retour sur du Newton classique ";
    sort << "\n  #  ................................................................";
    sort << "\n  # / utilisation d'une moyenne de raideurs                         /";
    sort << "\n  #..................................................................";
    sort << "\n  # deb_raideur_moyenne_= indique le numero d'iteration de demarrage de la methode ";
    sort << "\n  #  (negatif => pas d'utilisation )  ";
    sort << "\n  # nb_raideur_moyenne_= nb de raideur utilise pour la moyenne ";
    sort << "\n  # fin_raideur_moyenne_= indique le numero d'iteration de fin de la methode ";
    sort << "\n  #  (negatif => pas de fin)  ";
    sort << "\n  #    ensuite retour sur du Newton classique ";
    sort << "\n  #  ................................................................";
    sort << "\n  # / mise en place des conditions limites a chaque iteration       /";
    sort << "\n  #..................................................................";
    // This is the one keyword of the list without a trailing "=", and its reader compares the
    // whole word, so adding one would make it unknown.
    sort << "\n  # mot cle : cL_a_chaque_iteration_  suivi de 0 ou 1  ";
    sort << "\n  #  par defaut == 0, c-a-d que les CL sont mises en place  ";
    sort << "\n  # au debut de chaque increment et ensuite reste fixe pendant les iterations ";
    sort << "\n  # == 1 : a chaque iteration, les CL sont de nouveaux imposes  ";
    sort << "\n  #..................................................................";
    sort << "\n  # /            mode debug                                         /";
    sort << "\n  #..................................................................";
    sort << "\n  ##      mode_debug_= 0              ";
    sort << "\n  # ";
    sort << "\n  # mode_debug_= parametre de debug (=0)  calcul classique ";
    sort << "\n  #             1 : a chaque iteration on sort une visualisation ";
    // mode_debug_= is not in kMotsCles: on a line that also holds one of those keywords, the loop
    // of lecture_Parametres would take it for an unknown word and report an error.
    sort << "\n  # **important**: ce parametre doit etre mis sur une ligne differente de ";
    sort << "\n  #                l'acceleration de convergence";
    sort << "\n  #   ";
  }
  // Runs whatever the answer was, so the general parameters are offered even when the section
  // above is declined.
  Info_com_parametres(entreePrinc);
  // Tested again because the check above is skipped on a no answer.
  if (entreePrinc.Commande_pointInfo() != nullptr)
    *entreePrinc.Commande_pointInfo() << "\n" << std::endl;
}

// ------------------------------------------------------------------ restart file

void AlgoriNonDyna::Ecrit_Base_info_Parametre(std::ostream& sort, const int& cas)
{
  // These parameters are written for cas 1 only, and the reading applies the same test; changing
  // one without the other would shift everything read afterwards.
  if (cas != 1)
    return;
  // The labels differ from the command-file keywords: "nb_iter_NM=" here, "nb_iter_NM_=" there.
  // Reading is by words, so the blanks around labels and values are needed, and a new parameter
  // must be added at the same place in Lecture_Base_info_Parametre.
  sort << "\n acceleration_convergence= " << acceleration_convergence
       << " cas_acceleration_convergence= " << cas_acceleration_convergence << " nb_vec_cycle= " << nb_vec_cycle
       << " deb_newton_modifie= " << deb_newton_modifie << " fin_newton_modifie= " << fin_newton_modifie
       << " nb_iter_NM= " << nb_iter_NM << " deb_raideur_moyenne= " << deb_raideur_moyenne
       << " fin_raideur_moyenne= " << fin_raideur_moyenne << " nb_raideur_moyenne= " << nb_raideur_moyenne
       << " cL_a_chaque_iteration " << cL_a_chaque_iteration << " ";
}

namespace
{
// Reads one label and its value, and uses the label to detect a record that is out of step instead
// of loading a value into the wrong member.
template <class T>
void LirePaire(std::istream& ent, const char* attendu, T& val)
{
  std::string mot;
  // If an earlier value could not be converted, the stream is still in error and mot stays empty,
  // so the mismatch is caught here at the next pair.
  ent >> mot;
  if (mot != attendu)
  {
    const std::string nom = std::string(attendu);
    if (nom == "acceleration_convergence=")
      std::cout << "\n erreur en lecture du parametre acceleration_convergence de l'algorithme implicite statique";
    else
      std::cout << "\n erreur en lecture du parametre " << (nom.back() == '=' ? nom.substr(0, nom.size() - 1) : nom);
    std::cout << "\n on attendait le mot : " << attendu << " , au lieu de " << mot
              << "\n AlgoriNonDyna::Lecture_Base_info_Parametre( ... ";
    Sortie(1);
  }
  // A bool is read as 0 or 1, the form in which the writer puts it out.
  ent >> val;
}
}  // namespace

// Replaces the parameters, either from the record or with defaults. Neither branch resizes the
// acceleration storage, so Dimensionne_acceleration must run again before the acceleration is
// used.
void AlgoriNonDyna::Lecture_Base_info_Parametre(std::istream& ent, const int& cas, bool disponible)
{
  if (cas != 1)
    return;
  const bool bavard = ParaGlob::NiveauImpression() > 3 || permet_affichage > 2;
  if (disponible)
  {
    if (bavard)
      std::cout << "\n Lecture_Base_info_Parametre: cas ou les parametres  sont disponibles"
                << " en lecture, que l'on effectue ";
    // The calls follow the order of the writer; swapping two of them stops the program on the
    // first label that differs.
    LirePaire(ent, "acceleration_convergence=", acceleration_convergence);
    LirePaire(ent, "cas_acceleration_convergence=", cas_acceleration_convergence);
    LirePaire(ent, "nb_vec_cycle=", nb_vec_cycle);
    LirePaire(ent, "deb_newton_modifie=", deb_newton_modifie);
    LirePaire(ent, "fin_newton_modifie=", fin_newton_modifie);
    LirePaire(ent, "nb_iter_NM=", nb_iter_NM);
    LirePaire(ent, "deb_raideur_moyenne=", deb_raideur_moyenne);
    LirePaire(ent, "fin_raideur_moyenne=", fin_raideur_moyenne);
    LirePaire(ent, "nb_raideur_moyenne=", nb_raideur_moyenne);
    LirePaire(ent, "cL_a_chaque_iteration", cL_a_chaque_iteration);
  }
  else
  {
    // Same values as the member initialisers of the class, assigned again because the command file
    // may have changed them; a default altered in one place must be altered in the other.
    nb_vec_cycle = 8;
    acceleration_convergence = false;
    cas_acceleration_convergence = 1;
    deb_newton_modifie = -1;
    fin_newton_modifie = -1;
    nb_iter_NM = 3;
    deb_raideur_moyenne = -1;
    fin_raideur_moyenne = -1;
    nb_raideur_moyenne = 3;
    cL_a_chaque_iteration = 0;
    if (bavard)
      std::cout << "\n Lecture_Base_info_Parametre: cas ou les parametres ne sont pas disponibles"
                << " on utilise et initialise les parametres par defaut ";
  }
}
