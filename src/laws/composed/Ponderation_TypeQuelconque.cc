/*
 * Holds a function of typed quantities together with its argument list and the buffer of argument
 * values. The function arrives from the command file through LecturePonderation, from a restart
 * record, or by name through Affectation_fonctions. Its release, copy and restart record go
 * through Ponderation_outils, which tells an owned function from a registry one by the name "_".
 * The arguments come from the caller or the restart record, and Verif_complet checks that
 * function, arguments and buffer agree. A record written with nom_seul leaves out the function, so
 * the reader overload must match the way the record was written.
 */
#include "laws/composed/Ponderation_TypeQuelconque.h"

#include <iostream>

#include "enums/Enum_GrandeurGlobale.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/composed/Ponderation_outils.h"

namespace {
const char* const kLieuLectureTypeQuelc = "\n Ponderation_TypeQuelconque::Lecture_base_info(...";

// Exact, case-sensitive search; an empty table gives false.
bool Dans(const Tableau<std::string>& t, const std::string& nom)
{
  // Tableau is indexed from 1 to Taille() inclusive.
  for (int i = 1; i <= t.Taille(); ++i)
    if (t(i) == nom)
      return true;
  return false;
}

// Whether the function uses the quantity named nom: one of its global names, a global
// quantity it uses (named in any case), or one of its variables.
bool Utilise_grandeur(const Fonction_nD& f, const std::string& nom)
{
  if (Dans(f.Nom_variables_globales(), nom))
    return true;
  // Only the lookup among the global quantities ignores case; the two searches by name compare nom
  // as it was given.
  const std::string minus = Minuscules(nom);
  if (EstUneGrandeurGlobale(minus))
  {
    // The identifier is asked for only once the name is known to be a global quantity. Comparing
    // identifiers finds a quantity that the function holds as an enum value and not as a name.
    const Enum_GrandeurGlobale g = Id_nom_GrandeurGlobale(minus);
    const Tableau<Enum_GrandeurGlobale>& enus = f.Enu_variables_globales();
    for (int i = 1; i <= enus.Taille(); ++i)
      if (enus(i) == g)
        return true;
  }
  // Also reached by a global quantity missing from the enum table, since it may still stand among
  // the variables under its name.
  return Dans(f.Nom_variables(), nom);
}
}  // namespace

Ponderation_TypeQuelconque::Ponderation_TypeQuelconque() : nom_fonction(".."), c_proport(nullptr) {}

// The argument list and the values are copied in both cases; only the function may be shared
// between the two weightings.
Ponderation_TypeQuelconque::Ponderation_TypeQuelconque(const Ponderation_TypeQuelconque& a)
  : nom_fonction(a.nom_fonction),
    c_proport(Ponderation_outils::Copie(a.c_proport)),
    type_arguments(a.type_arguments),
    valeurs_arguments(a.valeurs_arguments)
{
}

Ponderation_TypeQuelconque& Ponderation_TypeQuelconque::operator=(const Ponderation_TypeQuelconque& a)
{
  if (this == &a)
    return *this;
  // The copy is made before the old function is released, so an exception while cloning leaves
  // this object unchanged. When both objects share a registry function, Copie returns the same
  // pointer and Libere deletes nothing.
  Fonction_nD* f = Ponderation_outils::Copie(a.c_proport);
  Ponderation_outils::Libere(c_proport);
  c_proport = f;
  nom_fonction = a.nom_fonction;
  type_arguments = a.type_arguments;
  valeurs_arguments = a.valeurs_arguments;
  return *this;
}

Ponderation_TypeQuelconque::~Ponderation_TypeQuelconque() { Ponderation_outils::Libere(c_proport); }

void Ponderation_TypeQuelconque::LecturePonderation(const List_io<std::string>& noms_grandeurs,
                                                    UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD)
{
  // The function is bound before the checks, because they question the function itself.
  Ponderation_outils::Lecture_fonction(entreePrinc, lesFonctionsnD, nom_fonction, c_proport);
  // An empty list means that the caller imposes nothing: neither the number of variables nor the
  // scalar result is checked.
  if (noms_grandeurs.empty())
    return;
  const int k = static_cast<int>(noms_grandeurs.size());
  const Fonction_nD& f = *c_proport;
  bool erreur = true;
  // The size test counts names, repeated ones included: with a list of two names, a function of
  // one variable is refused and one of three goes on to the next tests. Extra variables are
  // accepted here.
  if (f.NbVariable() < k)
    std::cout << "\n erreur en lecture, la fonction nD " << nom_fonction << " utilise  " << f.NbVariable()
              << " variables alors qu'il en faut " << k << " elle n'est donc pas utilisable !! ";
  else if (f.NbComposante() != 1)
    std::cout << "\n erreur en lecture, la fonction " << nom_fonction << " est une fonction vectorielle a   "
              << f.NbComposante() << " composante(s) alors qu'elle devrait etre scalaire ! "
              << " elle n'est donc pas utilisable !! ";
  else
  {
    erreur = false;
    // The search stops at the first quantity that is not used, so a single message is printed even
    // when several are missing.
    for (const std::string& nom : noms_grandeurs)
    {
      if (Utilise_grandeur(f, nom))
        continue;
      std::cout << "\n erreur en lecture, la fonction " << nom_fonction << " devrait contenir la grandeur   " << nom
                << " et ce n'est pas le cas !  "
                << " elle n'est donc pas utilisable !! ";
      erreur = true;
      break;
    }
  }
  if (erreur)
  {
    // The reason is already on the standard output; the buffer message adds the place in the
    // command file, and the exception hands the decision to the caller.
    entreePrinc->MessageBuffer("\n**erreur** \n Ponderation_TypeQuelconque::LecturePonderation(...");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
}

void Ponderation_TypeQuelconque::Affectation_fonctions(LesFonctions_nD& lesFonctionsnD)
{
  Ponderation_outils::Affectation_fonction(lesFonctionsnD, nom_fonction, c_proport, "Ponderation_TypeQuelconque");
}

void Ponderation_TypeQuelconque::Verif_complet() const
{
  // The null test must come first, since the next check calls the function.
  KV_VERIF(c_proport != nullptr, "\n **** erreur1 Ponderation_TypeQuelconque::Verif_complet(..."
                                     << "\n la fonction "
                                     << " n'est pas definie on ne peut pas continuer " << std::endl);
  // Only local variables are matched with the typed arguments. A function of two local variables
  // and one global quantity therefore needs two entries in type_arguments and two values.
  const int nb = static_cast<int>(type_arguments.size());
  KV_VERIF(c_proport->NbVariable_locale() == nb,
           "\n **** erreur2 Ponderation_TypeQuelconque::Verif_complet(..."
               << "\n le nombre d'argument de la fonction " << c_proport->NbVariable_locale()
               << " est different du nombre de grandeurs quelconques " << nb << " on ne peut pas continuer "
               << std::endl);
  // The caller fills type_arguments and valeurs_arguments separately through references, so their
  // sizes can drift apart; the restart reader sets both together.
  KV_VERIF(valeurs_arguments.Taille() == nb,
           "\n **** erreur3 Ponderation_TypeQuelconque::Verif_complet(..."
               << "\n la taille du tableau d'argument de la fonction " << valeurs_arguments.Taille()
               << " est different du nombre de grandeurs quelconques " << nb << " on ne peut pas continuer "
               << std::endl);
}

void Ponderation_TypeQuelconque::Ecriture_base_info(std::ostream& sort, int cas, bool nom_seul) const
{
  if (cas != 1)
    return;
  // the blank keeps the name a word of its own
  sort << "\n Ponderation_TypeQuelconque " << nom_fonction << " ";
  // The full record holds the function between the name and the arguments; with nom_seul the label
  // "argument(s):" directly follows the name.
  if (!nom_seul)
    Ponderation_outils::Ecriture_fonction(sort, cas, c_proport);
  sort << "\n argument(s): ";
  for (EnumTypeQuelconque t : type_arguments)
    sort << NomTypeQuelconque(t) << " ";
  // The closing word replaces a count: two arguments give "argument(s): A B fin_argu", and none
  // gives "argument(s): fin_argu".
  sort << " fin_argu";
}

void Ponderation_TypeQuelconque::Lecture_base_info(std::istream& ent, int cas, LesFonctions_nD& lesFonctionsnD)
{
  if (cas != 1)
    return;
  Ponderation_outils::Label(ent, "Ponderation_TypeQuelconque", kLieuLectureTypeQuelc);
  nom_fonction = Ponderation_outils::Mot(ent, kLieuLectureTypeQuelc);
  // The words must be consumed in the order Ecriture_base_info wrote them: label, name, function,
  // arguments.
  Ponderation_outils::Lecture_fonction(ent, cas, lesFonctionsnD, c_proport, kLieuLectureTypeQuelc);
  Lecture_arguments(ent);
}

void Ponderation_TypeQuelconque::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  Ponderation_outils::Label(ent, "Ponderation_TypeQuelconque", kLieuLectureTypeQuelc);
  nom_fonction = Ponderation_outils::Mot(ent, kLieuLectureTypeQuelc);
  // On a full record, the reading of the arguments would meet the function's word instead of
  // "argument(s):" and stop the run. The pointer c_proport is not touched here.
  Lecture_arguments(ent);
}

void Ponderation_TypeQuelconque::Lecture_arguments(std::istream& ent)
{
  const char* lieu = kLieuLectureTypeQuelc;
  Ponderation_outils::Label(ent, "argument(s):", lieu);
  // The arguments read replace those already held instead of being added to them.
  type_arguments.clear();
  for (;;)
  {
    const std::string mot = Ponderation_outils::Mot(ent, lieu);
    if (mot == "fin_argu")
      break;
    // The word is checked before its conversion, so a damaged record stops with a message that
    // shows the word read.
    if (!Existe_typeQuelconque(mot))
      Ponderation_outils::Erreur("on attendait une grandeur ou fin_argu", mot, lieu);
    // Tested before the insertion and after the end word: a list of exactly 1000 arguments
    // followed by fin_argu is accepted, while a further argument stops the run. This bounds the
    // list when the end word is lost.
    if (static_cast<int>(type_arguments.size()) == Ponderation_outils::nb_maxi_entrees)
      Ponderation_outils::Erreur("trop d'arguments, il en faut au plus " +
                                     std::to_string(Ponderation_outils::nb_maxi_entrees),
                                 mot, lieu);
    type_arguments.push_back(Id_nomTypeQuelconque(mot));
  }
  // Sizes the buffer to one value per argument, as Verif_complet requires. The record holds no
  // values, so the user must fill them before evaluating the function.
  valeurs_arguments.Change_taille(static_cast<int>(type_arguments.size()));
}

void Ponderation_TypeQuelconque::SchemaXML_Fonctions_nD(std::ostream&, Enum_IO_XML) const {}
