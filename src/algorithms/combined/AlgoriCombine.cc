// Combined calculation: construction, the list of sub-algorithms and the master's
// parameters in the command file, the parameter block of the restart file, cloning, the
// command template and the XML schema.

#include "algorithms/combined/AlgoriCombine.h"

#include <cctype>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "algorithms/LectureParametres.h"
#include "algorithms/explicit/AlgoriDynaExpli.h"
#include "blocks/LectBloc.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_expression_litterale_nD.h"

namespace
{

// The three function keywords of the master's parameters, in the order they are read.
const char* const kMotsFonctions[3] = {"choix_algo_", "gestion_sauvegarde_", "gestion_sortie_a_convergence_"};

// True as soon as one of the three keywords is found in the current record. lecture_Parametres
// uses it as its loop condition, so the first record without any of them ends the block of
// function names.
bool ContientMotFonction(const UtilLecture& e)
{
  for (const char* m : kMotsFonctions)
    if (Contient(e, m))
      return true;
  return false;
}

// The record that closes the list of sub-calculations: that word alone.
bool Fin_de_liste(UtilLecture& e)
{
  // On false nothing has been read from the record here, so the loop in Lecture_algo_interne can
  // take the same record as the next type line.
  if (!Contient(e, "fin_liste_algorithmes_a_combiner_"))
    return false;
  e.FlotDebutDonnee();
  e.Lecture_et_verif_mot_cle("AlgoriCombine::Lecture_algo_interne(...", "fin_liste_algorithmes_a_combiner_");
  e.Fin_enregistrement("fin_liste_algorithmes_a_combiner_");
  return true;
}

// Whether the record opens a section of the command file (its first word is a keyword of
// the program), and so a list of sub-calculations left open before it; a misspelt type name
// that only contains a keyword does not.
bool Record_de_section(const std::string& ligne)
{
  // The first word is compared whole with each keyword, not searched for inside the line; a blank
  // line gives false. The answer only adds a hint to the message about an unknown type and does
  // not decide whether the record is refused.
  std::istringstream flot(ligne);
  std::string premier;
  if (!(flot >> premier))
    return false;
  for (const std::string& mot : MotCle::Mots_du_programme())
    if (premier == mot)
      return true;
  return false;
}

// These two markers are written by Ecrit_Base_info_Parametre and looked for by
// Lecture_Base_info_Parametre. Both are extracted with >>, so they must stay free of blanks, and
// changing their text makes the restart files already written unreadable.
const char* const kDebutSousAlgo = "----->>parametres_sous_algo_specifiques_";
const char* const kFinSousAlgo = "----->>fin_parametres_sous_algo_specifiques_";

// Skips words up to and including the end marker of a sub-algorithm block and the type name
// after it; the end of the stream before the marker stops the run.
void SauteBlocSousAlgo(std::istream& ent)
{
  // Whatever the sub-algorithm left unread in its block is dropped word by word, so its own reader
  // need not consume the block to the last value. On return the stream stands just before the next
  // opening marker.
  std::string mot;
  while (ent >> mot)
    if (mot == kFinSousAlgo)
    {
      ent >> mot;
      return;
    }
  KV_ARRET("\n *** erreur en lecture des parametres specifiques de l'algorithme"
           << " fin de fichier avant le mot cle " << kFinSousAlgo
           << "\n AlgoriCombine::Lecture_Base_info_Parametre(...");
}
}  // namespace

// ------------------------------------------------------------------ construction

AlgoriCombine::AlgoriCombine()
    : Algori(), tab_algo(), fct_choix_algo(nullptr), fct_gestion_sauvegarde(nullptr), num_algo_validant(0),
      fct_gestion_sortie(nullptr), fct_cst_0(nullptr), fct_cst_1(nullptr)
{
  std::cout << "\n $$$$$$$$$ a priori ce constructeur n'est pas utilisable $$$$$$$ "
            << "\n revoir: AlgoriCombine::AlgoriCombine() ";
  Sortie(1);
}

AlgoriCombine::AlgoriCombine(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                             const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc)
    : Algori(combiner, avec_typeDeCalcul, soustype, avec_soustypeDeCalcul, entreePrinc), tab_algo(),
      list_sous_type(), list_avec_sous_type(), nom_fct_choix_algo(), fct_choix_algo(nullptr),
      nom_fct_gestion_sauvegarde(), fct_gestion_sauvegarde(nullptr), num_algo_validant(0), nom_fct_gestion_sortie(),
      fct_gestion_sortie(nullptr), fct_cst_0(nullptr), fct_cst_1(nullptr)
{
  // In reading mode 0 the order follows the command file: first the list, then the master's
  // parameters. Virtual calls made here resolve to the versions of this class, since the object is
  // still under construction.
  try
  {
    switch (entreePrinc.Lec_ent_info())
    {
      case 0:
        Lecture_algo_interne(avec_typeDeCalcul, soustype, avec_soustypeDeCalcul, entreePrinc);
        lecture_Parametres(entreePrinc);
        break;
      case -11: Info_commande_parametres(entreePrinc); break;
      case -12: break;
      default: Sortie(1);
    }
  }
  catch (...)
  {
    // no destructor runs for an object not built: the sub-algorithms already read go here
    for (int i = 1; i <= tab_algo.Taille(); ++i) delete tab_algo(i);
    // No pointer is deleted twice: Lecture_algo_interne frees what it holds in its own list, and
    // fills tab_algo only once the whole list has been read. If the failure comes from there
    // before that point, the table is still empty here.
    throw;
  }
  // Modes -11 and -12 come through here too, so the constant functions also exist in an object
  // that has no sub-algorithm.
  Creation_fct_cst();
  // building the sub-algorithms made each of them the active set: the master's is
  if (ParaGlob::param != nullptr)
    ParaGlob::param->ChangeParaAlgoControleActifs(&pa);
}

// The clone keeps the names of the three functions but not the pointers, and starts with no
// validated sub-algorithm. It makes its own constant functions instead of sharing those of algo,
// because each object deletes its own pair.
AlgoriCombine::AlgoriCombine(const AlgoriCombine& algo)
    : Algori(algo), tab_algo(algo.tab_algo.Taille(), nullptr), list_sous_type(algo.list_sous_type),
      list_avec_sous_type(algo.list_avec_sous_type), nom_fct_choix_algo(algo.nom_fct_choix_algo),
      fct_choix_algo(nullptr), nom_fct_gestion_sauvegarde(algo.nom_fct_gestion_sauvegarde),
      fct_gestion_sauvegarde(nullptr), num_algo_validant(0), nom_fct_gestion_sortie(algo.nom_fct_gestion_sortie),
      fct_gestion_sortie(nullptr), fct_cst_0(nullptr), fct_cst_1(nullptr)
{
  // The places go with the names, so that a message about a function of the clone can still cite
  // the record that named it.
  for (int k = 0; k < 3; ++k) lieux_fct[k] = algo.lieux_fct[k];
  // the lists hold the newest element first: sub-algorithm n gets the first one
  auto ist = list_sous_type.begin();
  auto iav = list_avec_sous_type.begin();
  // With three sub-algorithms the lists hold the sub-types of 3, 2, 1, and i runs 3, 2, 1 beside
  // them. The iterators advance without an end test, so both lists must have exactly as many
  // entries as the table; the push_front pair in Lecture_algo_interne keeps this true.
  for (int i = tab_algo.Taille(); i >= 1; --i, ++ist, ++iav)
  {
    // New_idem is virtual, so the copy has the concrete type of the original although the table
    // only knows Algori.
    tab_algo(i) = algo.tab_algo(i)->New_idem(algo.tab_algo(i));
    // The clone is given the entries of this object's lists; those of algo may disappear before it
    // does.
    tab_algo(i)->Change_affectation_pointeur_sous_type(*ist, *iav);
  }
  Creation_fct_cst();
  // Done once the table is complete: the sub-algorithms copied belong to algo, and their clones
  // must refer to this master.
  for (int i = 1; i <= tab_algo.Taille(); ++i) tab_algo(i)->Change_ptalgocombi(this);
  if (ParaGlob::param != nullptr)
    ParaGlob::param->ChangeParaAlgoControleActifs(&pa);
}

AlgoriCombine::~AlgoriCombine()
{
  for (int i = 1; i <= tab_algo.Taille(); ++i) delete tab_algo(i);
  // The table is emptied at once, so that nothing run later in the destruction, the base class
  // included, can reach a deleted sub-algorithm through it.
  tab_algo = Tableau<Algori*>();
  // Only the constants are deleted. The three functions found by name belong to LesFonctions_nD,
  // and deleting them here would free them twice.
  delete fct_cst_0;
  delete fct_cst_1;
  // a sub-algorithm destroyed may have left the active set empty: the master's stays valid
  if (ParaGlob::param != nullptr && ParaGlob::param->ParaAlgoControleActifs() == nullptr)
    ParaGlob::param->ChangeParaAlgoControleActifs(&pa);
}

Algori* AlgoriCombine::New_idem(const Algori* algo) const
{
  // The static_cast below checks nothing at run time, so this comparison of the calculation type
  // is what justifies it.
  if (algo->TypeDeCalcul() != combiner)
  {
    std::cout << "\n *** erreur lors de la creation par copie d'un algo COMBINER "
              << " l'algo passe en parametre est en fait : " << Nom_TypeCalcul(algo->TypeDeCalcul()) << " arret !! "
              << std::flush;
    Sortie(1);
  }
  // The copy is made from the argument, not from the object the method is called on; the caller
  // receives ownership.
  return new AlgoriCombine(*static_cast<const AlgoriCombine*>(algo));
}

void AlgoriCombine::Creation_fct_cst()
{
  // With no variable name and no global quantity the expression has no argument, so its value is
  // the literal itself.
  const Tableau<std::string> aucun_nom;
  const Tableau<Enum_GrandeurGlobale> aucune_globale;
  // The null tests make a second call harmless: a function that already exists is kept, and
  // pointers to it stay good.
  if (fct_cst_0 == nullptr)
    fct_cst_0 = new Fonction_expression_litterale_nD("_", aucun_nom, aucune_globale, aucun_nom, "0");
  if (fct_cst_1 == nullptr)
    fct_cst_1 = new Fonction_expression_litterale_nD("_", aucun_nom, aucune_globale, aucun_nom, "1");
}

bool AlgoriCombine::ActionInteractiveAlgo()
{
  std::cout << "\n commande? ";
  return false;
}

// A type listed twice appears twice, and a nested combiner counts as one entry, without the types
// it contains.
std::list<EnumTypeCalcul>* AlgoriCombine::List_Sous_Algo() const
{
  auto* liste = new std::list<EnumTypeCalcul>;
  for (int i = 1; i <= tab_algo.Taille(); ++i) liste->push_back(tab_algo(i)->TypeDeCalcul());
  return liste;
}

// ------------------------------------------------------------------ command file

bool AlgoriCombine::Sous_algo_possible(EnumTypeCalcul type)
{
  // This is a list of exclusions: any type not named is accepted, combiner included, which allows
  // nesting. A new calculation type that does not advance by increments has to be added here, or
  // it will be let into the list.
  switch (type)
  {
    case non_dynamique_avec_contact:
    case flambement_lineaire_en_implicite_non_dynamique:
    case informations:
    case utilitaires:
    case umat_abaqus:
      return false;
    default:
      return true;
  }
}

// The three unnamed parameters are not used, because each sub-calculation reads its sub-types from
// its own record. The loop reads no record between two sub-calculations: it relies on each one
// leaving the reader on the first record it does not take, which is either the closing keyword or
// the next type line.
void AlgoriCombine::Lecture_algo_interne(const bool, const std::list<EnumSousTypeCalcul>&, const std::list<bool>&,
                                         UtilLecture& entreePrinc)
{
  // Owns the sub-algorithms until the table takes them over; the catch block below frees what is
  // still in it.
  std::list<Algori*> lus;
  // every record of the list names a sub-calculation or its parameters: the readers of the
  // sub-calculations refuse the others, which they would skip elsewhere
  struct Liste_en_lecture
  {
    Liste_en_lecture() { lecture_parametres::Dans_liste_combinee() = true; }
    ~Liste_en_lecture() { lecture_parametres::Dans_liste_combinee() = false; }
  };
  try
  {
    entreePrinc.NouvelleDonnee();
    entreePrinc.Lecture_et_verif_mot_cle("AlgoriCombine::Lecture_algo_interne(...", "liste_algorithmes_a_combiner_");
    entreePrinc.Fin_enregistrement("liste_algorithmes_a_combiner_");
    const Liste_en_lecture en_lecture;
    entreePrinc.NouvelleDonnee();
    // Tested before the loop, because the do/while examines its condition only after a first pass
    // and would take the closing keyword for a type name.
    KV_VERIF(!Contient(entreePrinc, "fin_liste_algorithmes_a_combiner_"),
             "\nErreur : la liste des sous-algorithmes de combiner est vide"
                 << "\n fichier " << entreePrinc.Nom_fichier_courant() << " ligne "
                 << entreePrinc.Numero_ligne_courante());
    do
    {
      // each record names its type exactly: a misspelt name is not searched for key words
      // (a section keyword here: the list was not closed)
      EnumTypeCalcul type = aucun_TYPE_de_CALCUL;
      std::string faute;
      // Two failures are told apart by type. If it is still aucun_TYPE_de_CALCUL, the name itself
      // is unknown; otherwise the type was recognised and faute holds the extra word, as for
      // "non_dynamique xyz", where the message quotes xyz.
      const bool connu = Record_sous_calcul(entreePrinc.ligne_filtree, type, faute);
      KV_VERIF(connu,
               "\nErreur : "
                   << (type == aucun_TYPE_de_CALCUL
                           ? "nom de type de calcul : " + entreePrinc.ligne_filtree + ",  inconnu !"
                           : "le mot \"" + faute + "\" est en trop apres le type de calcul " + Nom_TypeCalcul(type) +
                                 " (ni un sous-type ni un marqueur suivi d'un sous-type)")
                   << "\n un sous-calcul de combiner est nomme exactement par un nom de son type"
                   << "\n fichier " << entreePrinc.Nom_fichier_courant() << " ligne "
                   << entreePrinc.Numero_ligne_courante()
                   << (Record_de_section(entreePrinc.ligne_filtree)
                           ? "\n le mot cle fin_liste_algorithmes_a_combiner_ manque : la liste des sous-algorithmes"
                             " de combiner n'est pas fermee avant ce record "
                           : ""));
      bool avec = false;
      std::list<EnumSousTypeCalcul> sous_types;
      std::list<bool> avec_sous_types;
      // these calculations have no increment to hand over: as sub-calculations they would
      // stop the run at its first pass
      KV_VERIF(Sous_algo_possible(type),
               "\nErreur : le type de calcul " << Nom_TypeCalcul(type)
                   << " ne peut pas etre un sous-algorithme de combiner (seuls les calculs par increments : "
                      "non_dynamique, dynamique_implicite, les schemas explicites, dynamique_Runge_Kutta, "
                      "dynamique_relaxation_dynam, combiner)"
                   << "\n fichier " << entreePrinc.Nom_fichier_courant() << " ligne "
                   << entreePrinc.Numero_ligne_courante());
      // Noted now because building the sub-algorithm moves the reader on to later records; the
      // line number asked for after that would no longer be that of the type.
      const std::string lieu_type = "fichier " + entreePrinc.Nom_fichier_courant() + " ligne " +
                                    std::to_string(entreePrinc.Numero_ligne_courante());
      // the sub-types, read as for a calculation alone; the type is the exact one
      EnumTypeCalcul type_lu = aucun_TYPE_de_CALCUL;
      LectureTypeCalcul(entreePrinc, type_lu, avec, sous_types, avec_sous_types);
      // The sub-types are stored before the sub-algorithm is built, so that it receives the
      // entries held by this object and not the local lists, which end with this pass. A std::list
      // does not move its elements, so later insertions leave these references good.
      list_sous_type.push_front(sous_types);
      list_avec_sous_type.push_front(avec_sous_types);
      lus.push_back(Algori::New_Agori(type, avec, list_sous_type.front(), list_avec_sous_type.front(), entreePrinc));
      // the historical variants of the central differences run their whole calculation in one
      // call of their own: combiner drives the increments of variant 3 only
      const auto* dfc = type == dynamique_explicite ? dynamic_cast<const AlgoriDynaExpli*>(lus.back()) : nullptr;
      // For the other types dfc is null and the first test passes at once. The sub-algorithm is
      // already in lus, so lus.size() is its number counted from 1, the same as its future index
      // in tab_algo.
      KV_VERIF(dfc == nullptr || dfc->Type_cal_equilibre() == 3,
               "\nErreur : le sous-algorithme " << lus.size() << " de combiner (dynamique_explicite, " << lieu_type
                   << ") a type_cal_equilibre= " << dfc->Type_cal_equilibre()
                   << " : sous combiner seule la variante 3 des differences finies centrees est possible,"
                      " les variantes 1 et 2 ne se calculent que seules"
                   << "\n " << dfc->Lieu_type_cal_equilibre());
    } while (!Fin_de_liste(entreePrinc));
    // The table is sized once the count is known, and filled in reading order from index 1, the
    // number used by the choice function and by the specific blocks.
    tab_algo = Tableau<Algori*>(static_cast<int>(lus.size()), nullptr);
    int i = 1;
    for (Algori* a : lus) tab_algo(i++) = a;
    // Ownership passes to tab_algo here. Without this, a failure in the next line would free the
    // same pointers in the catch block below and again in the one of the constructor.
    lus.clear();
    for (int j = 1; j <= tab_algo.Taille(); ++j) tab_algo(j)->Change_ptalgocombi(this);
  }
  catch (...)
  {
    for (Algori* a : lus) delete a;
    RelanceSiSortie(false);
    std::cout << "\n *** erreur en lecture algorithme(s) interne(s) "
              << "\n AlgoriCombine::Lecture_algo_interne(.." << std::flush;
    Sortie(1);
  }
}

void AlgoriCombine::lecture_Parametres(UtilLecture& entreePrinc)
{
  // Records how far the reading has gone for the base class called at the end: 1 on entry, 2 once
  // the PARA_TYPE_DE_CALCUL record has been read here.
  deja_lue_entete_parametre = 1;
  MotCle motCle(tab_Zero_string());
  // At least one record is read before the test, as the current one has already been used. Records
  // without a keyword of the program are then skipped.
  do
    entreePrinc.NouvelleDonnee();
  while (!motCle.SimotCle(entreePrinc.ligne_filtree));
  if (Contient(entreePrinc, "PARA_TYPE_DE_CALCUL"))
  {
    deja_lue_entete_parametre = 2;
    entreePrinc.NouvelleDonnee();
    // Same order as kMotsFonctions and lieux_fct (choice, validation, exit), so that one index k
    // serves all three tables. A change of order must be made in all of them together.
    std::string* noms[3] = {&nom_fct_choix_algo, &nom_fct_gestion_sauvegarde, &nom_fct_gestion_sortie};
    // A record may carry more than one of the keywords, since all three are tried on each. If a
    // keyword comes back in a later record, the later name and place replace the earlier ones.
    while (ContientMotFonction(entreePrinc))
    {
      std::string dernier;
      for (int k = 0; k < 3; ++k)
        if (Contient(entreePrinc, kMotsFonctions[k]))
        {
          lieux_fct[k] = Lieu_de_lecture(entreePrinc.Nom_fichier_courant(), entreePrinc.Numero_ligne_courante());
          entreePrinc.Lecture_mot_cle_et_string("AlgoriCombine::lecture_Parametres(...", kMotsFonctions[k], *noms[k]);
          KV_VERIF(!noms[k]->empty(), "\n *** erreur en lecture du nom de fonction apres le mot cle "
                                          << kMotsFonctions[k] << "\n AlgoriCombine::lecture_Parametres(...");
          dernier = std::string(kMotsFonctions[k]) + " " + *noms[k];
        }
      entreePrinc.Fin_enregistrement(dernier);
      // each pass reads a record: the loop always makes progress
      if (!motCle.SimotCle(entreePrinc.ligne_filtree))
        entreePrinc.NouvelleDonnee();
      else
        break;
    }
  }
  // Called whether or not the header was found, so a master without function names still gets its
  // general parameters read; the three names then stay empty.
  Algori::lecture_Parametres(entreePrinc);
}

void AlgoriCombine::Lecture(UtilLecture& entreePrinc, ParaGlob& paraGlob, LesMaillages& lesMaillages)
{
  // Has to come first: it reads the master's control parameters into pa, which the loop below
  // copies into the sub-algorithms.
  Algori::Lecture(entreePrinc, paraGlob, lesMaillages);
  const int nb = tab_algo.Taille();
  for (int i = 1; i <= nb; ++i)
  {
    // The copy precedes the specific blocks. Done after them, it would overwrite the values they
    // set.
    tab_algo(i)->Init_ParaAlgoControle(pa);
    tab_algo(i)->Herite_viscosite_critique(*this);
  }
  MotCle motCle(tab_Zero_string());
  // Tests before reading, unlike the loop in lecture_Parametres: the base class may already have
  // stopped on the opening record of a specific block, which must not be skipped.
  while (!motCle.SimotCle(entreePrinc.ligne_filtree))
    entreePrinc.NouvelleDonnee();
  // The blocks may come in any order of n, and a sub-algorithm without a block simply keeps the
  // master's values.
  while (Contient(entreePrinc, "==PARA_SPECIFIQUE_SOUS_ALGO=="))
  {
    std::string mot_cle = "==PARA_SPECIFIQUE_SOUS_ALGO==";
    const std::string lieu_bloc =
        Lieu_de_lecture(entreePrinc.Nom_fichier_courant(), entreePrinc.Numero_ligne_courante());
    int n = 0;
    // The first argument, 0, is the value that stands for no number read. It can be refused
    // without ambiguity, since sub-algorithms are numbered from 1.
    const bool lu = entreePrinc.Lecture_un_parametre_int(0, "AlgoriCombine::Lecture", 1, nb, mot_cle, n);
    KV_VERIF(lu && n != 0 && !entreePrinc.flot_donnee->fail(),
             "\n *** erreur en lecture de parametres specifiques d'algo interne "
                 << "\n AlgoriCombine::Lecture(.. " << lieu_bloc);
    // a number that is not whole is named whole, not as a word after its integer part
    {
      // After a whole number the next character must be a blank or the end of the stream. For
      // "2.5" the reading takes 2 and stops on the point, which is caught here before 2 is
      // accepted as the number.
      const int suivant = entreePrinc.flot_donnee->peek();
      if (suivant != std::char_traits<char>::eof() && !std::isspace(suivant))
      {
        // The stream has already passed the integer part, so the value is taken again from the
        // text of the record, just after the keyword: the message then quotes 2.5 and not .5.
        std::istringstream reste(entreePrinc.ligne_filtree.substr(entreePrinc.ligne_filtree.find(mot_cle) +
                                                                  mot_cle.size()));
        std::string valeur;
        reste >> valeur;
        KV_VERIF(false, "\n *** erreur en lecture de parametres specifiques d'algo interne : apres " << mot_cle
                            << " on attendait le numero (entier) d'un sous algorithme, on a lu \"" << valeur
                            << "\"\n AlgoriCombine::Lecture(.. " << lieu_bloc);
      }
    }
    entreePrinc.Fin_enregistrement(mot_cle + " " + std::to_string(n));
    // with a single sub-algorithm the reading routine checks no range
    KV_VERIF(n >= 1 && n <= nb, "\n *** erreur en lecture de parametres specifiques d'algo interne "
                                    << "\n le numero de sous algorithme " << n << " n'existe pas, il y a " << nb
                                    << " sous algorithme(s) \n AlgoriCombine::Lecture(.. " << lieu_bloc);
    entreePrinc.NouvelleDonnee();
    // Writes straight into the set of sub-algorithm n. If the master has a precision of 1e-3 and
    // block 2 gives PRECISION 5e-1, sub-algorithm 2 works with 5e-1 and the others keep 1e-3.
    tab_algo(n)->ParaAlgoControle_de_lalgo().Lecture_paraAlgoControle(entreePrinc);
    // The control reader is expected to stop on the closing keyword. Any other record means a
    // missing end or a parameter it did not take, so the message gives both this place and that of
    // the opening.
    KV_VERIF(Contient(entreePrinc, "==FIN_PARA_SPECIFIQUE_SOUS_ALGO_=="),
             "\n *** erreur en lecture de parametres specifiques d'algo interne "
                 << "\n on attendait le mot cle ==FIN_PARA_SPECIFIQUE_SOUS_ALGO_== apres les parametres du sous"
                 << " algorithme " << n << " au lieu de: " << entreePrinc.ligne_filtree
                 << "\n AlgoriCombine::Lecture(.. "
                 << Lieu_de_lecture(entreePrinc.Nom_fichier_courant(), entreePrinc.Numero_ligne_courante())
                 << " (bloc ouvert" << lieu_bloc << ")");
    entreePrinc.FlotDebutDonnee();
    entreePrinc.Lecture_et_verif_mot_cle("AlgoriCombine::Lecture", "==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==");
    entreePrinc.Fin_enregistrement("==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==");
    entreePrinc.NouvelleDonnee();
  }
  // type 4 reads the internal force of its slave nodes, which only the static calculations
  // pass to the nodes: a dynamic sub-calculation would stop at its first contact
  for (int i = 1; i <= nb; ++i)
  {
    // The checks wait until all blocks are read, because a block can change CONTACT_TYPE or the
    // damping for one sub-algorithm alone. They test the final values of each one, not those of
    // the master.
    const Algori& algo = *tab_algo(i);
    const ParaAlgoControle& p = tab_algo(i)->ParaAlgoControle_de_lalgo();
    // first: the other messages advise a type that such a calculation refuses too
    if (p.ContactType() != 0 && ParaAlgoControle::Contact_refuse(algo.TypeDeCalcul()))
    {
      std::cout << "\n ** erreur en lecture de CONTACT_TYPE : le contact n'est pas disponible pour le calcul "
                << Nom_TypeCalcul(algo.TypeDeCalcul()) << " (sous-calcul " << i << " de combiner) , qui ne prend"
                << " en compte ni le contact ni les conditions lineaires (CONTACT_TYPE doit etre 0) , "
                << p.Lieu_contact_type() << std::endl;
      Sortie(1);
    }
    // A sub-calculation non_dynamique with type 4 passes, while a dynamic one beside it in the
    // same list stops the run; a specific block can give each its own type.
    if (p.ContactType() == 4 && Evolution_temporelle_du_calcul(algo.TypeDeCalcul()) == DYNAMIQUE)
    {
      std::cout << "\n ** erreur en lecture de CONTACT_TYPE : le type de contact 4 n'est pas disponible pour le "
                << "calcul " << Nom_TypeCalcul(algo.TypeDeCalcul()) << " (sous-calcul " << i << " de combiner)"
                << " , seulement pour non_dynamique et non_dyna_contact ; prendre le type 2 (penalisation) , "
                << p.Lieu_contact_type() << std::endl;
      Sortie(1);
    }
    // the balance of Bonelli's scheme has no damping force
    if (p.Amort_visco_artificielle() != 0 && algo.TypeDeCalcul() == dynamique_explicite_bonelli)
    {
      std::cout << "\n ** erreur en lecture de AMORTISSEMENT_VISCOSITE_ARTIFICIELLE : le calcul "
                << "dynamique_explicite_bonelli (sous-calcul " << i << " de combiner) ne prend pas en compte "
                << "l'amortissement numerique, valeur " << p.Amort_visco_artificielle()
                << " , seule la valeur 0 est possible, " << p.Lieu_amort_visco_artificielle() << std::endl;
      Sortie(1);
    }
    // Type 2 is not tested here, as it is the one advised; it is refused only by the first check,
    // for calculations that take no contact at all.
    if ((p.ContactType() == 1 || p.ContactType() == 3)
        && ParaAlgoControle::Contact_par_conditions_refuse(algo.TypeDeCalcul()))
    {
      std::cout << "\n ** erreur en lecture de CONTACT_TYPE : le type de contact " << p.ContactType()
                << " n'est pas disponible pour le calcul " << Nom_TypeCalcul(algo.TypeDeCalcul()) << " (sous-calcul "
                << i << " de combiner) ; prendre le type 2 (penalisation) , " << p.Lieu_contact_type()
                << std::endl;
      Sortie(1);
    }
  }
  // A separate loop, so that no container is prepared before all sub-algorithms have passed the
  // checks.
  for (int i = 1; i <= nb; ++i) tab_algo(i)->Preparation_conteneurs_interne(lesMaillages);
  // reading a sub-algorithm's sections went through its own set: the master's is active
  paraGlob.ChangeParaAlgoControleActifs(&pa);
}

void AlgoriCombine::SchemaXML_Algori(std::ofstream& sort, const Enum_IO_XML enu) const
{
  // For the other values of enu nothing is written.
  if (enu != XML_ACTION_INTERACTIVE)
    return;
  sort << "\n <!--  ********** algorithme implicite non dynamique ********************  -->";
  const char* const noms[3] = {"INIT", "EXECUTION", "FIN_ALGO_EXPLI"};
  // Each text opens an xs:documentation element that the loop below closes, so the tags must be
  // changed in both places.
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

void AlgoriCombine::Info_commande_parametres(UtilLecture& entreePrinc)
{
  // The template goes into the command file under construction, so that file has to be open; it is
  // checked before the pointer is dereferenced.
  KV_VERIF(entreePrinc.Commande_pointInfo() != nullptr,
           "\n *** erreur: pas de fichier de commande en construction \n AlgoriCombine::Info_commande_parametres(... ");
  std::ofstream& sort = *entreePrinc.Commande_pointInfo();
  sort << "\n# exemple partiel de declaration d'un algorithme qui integre "
       << " 2 sous algorithmes "
       << "\n "
       << "\n# ++++++++++++ liste des sous algorithmes  ++++++++++++ "
       << "\n liste_algorithmes_a_combiner_ # mot cle de debut de liste "
       << "\n# "
       << "\n# ============ algo 1 ============ "
       << "\n# ----- Dynamic Relaxation "
       << "\n dynamique_relaxation_dynam "
       << "\n   # puis les parametres particuliers de l'algorithme de relaxation ..."
       << "\n   #  ... a completer "
       << "\n "
       << "\n# ============ algo 2 ============ "
       << "\n# ----- newton statique "
       << "\n non_dynamique  "
       << "\n PARA_TYPE_DE_CALCUL "
       << "\n mode_debug_= 1 # il s'agit ici du mode debug uniquement pour le non_dynamique "
       << "\n# ... "
       << "\n fin_liste_algorithmes_a_combiner_ # mot cle de fin de liste de sous algo "
       << "\n "
       << "\n# ++++++++++++ parametres de l'algorithme combiner  ++++++++++++ "
       << "\n#   ils sont facultatifs et ici commentes cf. doc pour + de prec "
       << "\n PARA_TYPE_DE_CALCUL "
       << "\n## --- gestion du choix de l'algo"
       << "\n#   choix_algo_ fonc_choix_algo"
       << "\n#   #    --- gestion de la sauvegarde de chaque algo"
       << "\n#      gestion_sauvegarde_ fonc_gestion_sauvegarde # idem sauvegarde"
       << "\n#   #     ---   puis la sortie du sous algo si convergence"
       << "\n#      gestion_sortie_a_convergence_ fonc_gestion_sortie_a_convergence"
       << "\n ";
  std::cout << "\n# description plus precise de l'algorithme combiner (rep o ou n defaut) ? ";
  // The question goes to the screen, not to the file. The default answer is n; the digit 0 is
  // accepted beside o and O.
  const std::string rep = lect_return_defaut(true, "n");
  if (rep == "o" || rep == "O" || rep == "0")
  {
    // Each line starts with #, so the explanation and its sample blocks stay comments in the
    // command file produced.
    sort << "\n#                 --- AlgoriCombine --- "
         << "\n# l'algorithme combiner enchaine des sous algorithmes, sans limite de nombre; un meme type"
         << "\n# d'algorithme peut apparaitre plusieurs fois. Les sous algorithmes sont numerotes dans"
         << "\n# l'ordre de leur lecture (1, 2, ...) et c'est ce numero qui les distingue."
         << "\n# Par defaut, chaque increment de charge est calcule par chaque sous algorithme a tour de"
         << "\n# role, dans l'ordre de lecture, et seul le dernier valide l'increment."
         << "\n# Trois fonctions nD facultatives, fonctions uniquement de grandeurs globales et"
         << "\n# retournant un scalaire, modifient ce comportement: "
         << "\n#  choix_algo_ <nom> : la valeur (partie entiere) donne le numero du sous algorithme a"
         << "\n#       utiliser; le choix est renouvele apres chaque passe validee "
         << "\n#  gestion_sauvegarde_ <nom> : une valeur non nulle valide l'increment calcule par le"
         << "\n#       sous algorithme en cours "
         << "\n#  gestion_sortie_a_convergence_ <nom> : une valeur non nulle termine le sous algorithme"
         << "\n#       en cours apres un increment converge (par defaut: apres chaque increment) "
         << "\n# la grandeur globale consultable algo_global_actuel donne le type de l'algorithme en cours."
         << "\n# Les parametres generaux de controle s'appliquent a l'algorithme combiner et, par defaut, a"
         << "\n# chaque sous algorithme; des parametres specifiques a un sous algorithme peuvent suivre"
         << "\n# les parametres generaux, par exemple: "
         << "\n# para_affichage #------------ "
         << "\n#---------------------------"
         << "\n# PARAMETRE    |    VALEUR    |  "
         << "\n#--------------------------- "
         << "\n# FREQUENCE_AFFICHAGE_INCREMENT    1  "
         << "\n# FREQUENCE_AFFICHAGE_ITERATION    1  "
         << "\n# FREQUENCE_SORTIE_FIL_DU_CALCUL   1  "
         << "\n# ... fin des parametres generaux "
         << "\n#  "
         << "\n# ==PARA_SPECIFIQUE_SOUS_ALGO== 1 # para specifiques sous algo 1 "
         << "\n# controle #------------ "
         << "\n#-------------------- "
         << "\n# PARAMETER | VALUE |  "
         << "\n#--------------------  "
         << "\n# NORME E_cinetique/E_statique_ET_ResSurReact  "
         << "\n# PRECISION 5e-1 "
         << "\n# etc. "
         << "\n# ==FIN_PARA_SPECIFIQUE_SOUS_ALGO_== "
         << "\n#  "
         << "\n# ==PARA_SPECIFIQUE_SOUS_ALGO== 2 # para specifiques sous algo 2 "
         << "\n# .... "
         << "\n# ==FIN_PARA_SPECIFIQUE_SOUS_ALGO_== ";
  }
  Info_com_parametres(entreePrinc);
  sort << "\n" << std::flush;
}

// ------------------------------------------------------------------ restart file

void AlgoriCombine::Ecrit_Base_info_Parametre(std::ostream& sort, const int& cas)
{
  if (cas != 1)
    return;
  // An absent function is written as a word, not left blank: the reader extracts a keyword and a
  // value for each line, and an empty value would make it take the next keyword as the name.
  auto nom = [](const std::string& n) { return n.empty() ? std::string("aucune ") : n; };
  sort << "\n fct_choix_algo_ " << nom(nom_fct_choix_algo);
  sort << "\n fct_gestion_sauvegarde_ " << nom(nom_fct_gestion_sauvegarde);
  sort << "\n fct_gestion_sortie_a_convergence_ " << nom(nom_fct_gestion_sortie);
  for (int i = 1; i <= tab_algo.Taille(); ++i)
  {
    // The type follows both markers. On reading, the first decides whether the block suits the
    // sub-algorithm at that position, and the second is skipped.
    const std::string type = Nom_TypeCalcul(tab_algo(i)->TypeDeCalcul());
    sort << "\n " << kDebutSousAlgo << " " << type;
    tab_algo(i)->Ecrit_Base_info_Parametre(sort, cas);
    sort << "\n " << kFinSousAlgo << " " << type;
  }
}

void AlgoriCombine::Lecture_Base_info_Parametre(std::istream& ent, const int& cas, bool disponible)
{
  if (cas != 1)
    return;
  if (!disponible)
  {
    // With no record available the stream is not touched here, and the names read from the command
    // file are kept; the sub-algorithms are still told, each in its turn.
    for (int i = 1; i <= tab_algo.Taille(); ++i) tab_algo(i)->Lecture_Base_info_Parametre(ent, cas, false);
    return;
  }
  std::string* noms[3] = {&nom_fct_choix_algo, &nom_fct_gestion_sauvegarde, &nom_fct_gestion_sortie};
  Fonction_nD** fonctions[3] = {&fct_choix_algo, &fct_gestion_sauvegarde, &fct_gestion_sortie};
  // These are the words of the restart file, with the prefix fct_, not those of the command file
  // in kMotsFonctions. They must match what Ecrit_Base_info_Parametre writes, in the same order.
  static const char* const mots[3] = {"fct_choix_algo_", "fct_gestion_sauvegarde_",
                                      "fct_gestion_sortie_a_convergence_"};
  for (int k = 0; k < 3; ++k)
  {
    std::string mot, valeur;
    ent >> mot >> valeur;
    KV_VERIF(!ent.fail() && mot == mots[k], "\n *** erreur en lecture des parametres specifiques de l'algorithme"
                                                << " on attendait le mot cle " << mots[k] << " et on a lue " << mot
                                                << "\n AlgoriCombine::Lecture_Base_info_Parametre(...");
    // The name in the restart file prevails over that of the command file. If the command file
    // gave f and the record gives g, g is kept and the pointer is dropped; if both give f, a
    // function already found stays in use.
    if (valeur == "aucune")
    {
      noms[k]->clear();
      *fonctions[k] = nullptr;
    }
    else if (valeur != *noms[k])
    {
      *noms[k] = valeur;
      *fonctions[k] = nullptr;  // looked up again at the next initialisation
    }
  }
  // Blocks are matched to sub-algorithms by position. If the restart file holds fewer blocks than
  // the list has entries, the word read is not the opening marker and the run stops.
  for (int i = 1; i <= tab_algo.Taille(); ++i)
  {
    std::string mot;
    ent >> mot;
    if (mot != kDebutSousAlgo)
    {
      std::cout << "\n *** erreur en lecture des parametres specifiques de l'algorithme"
                << " on attendait le mot cle ----->>parametres_sous_algo_specifiques_ "
                << " et on a lue " << mot << "\n AlgoriCombine::Lecture_Base_info_Parametre(...";
      tempsInitialisation.Arret_du_comptage();
      tempsMiseAjourAlgo.Arret_du_comptage();
      Sortie(1);
    }
    std::string nom_type;
    ent >> nom_type;
    // If position 1 was non_dynamique in the restart file and is now dynamique_implicite, the
    // block cannot be used: it is skipped and the sub-algorithm goes on as without a record, while
    // the following positions are still read.
    if (nom_type == Nom_TypeCalcul(tab_algo(i)->TypeDeCalcul()))
    {
      tab_algo(i)->Lecture_Base_info_Parametre(ent, cas, true);
      SauteBlocSousAlgo(ent);
    }
    else
    {
      // Skipped before the sub-algorithm is called, so that the stream already stands at the next
      // block whatever the type written in this one.
      SauteBlocSousAlgo(ent);
      tab_algo(i)->Lecture_Base_info_Parametre(ent, cas, false);
    }
  }
}
