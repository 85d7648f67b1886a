// Combined function: reading, members, linking, binding of the expression, evaluation.

#include "functions/fonctions_nD/Fonc_scal_combinees_nD.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#include <muParser.h>

#include "functions/fonctions_nD/ErrCalculFct_nD.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "frame/UtilLecture.h"

namespace {

// Marker in nom_fct(i) for an owned member. Libere_membre deletes the members carrying it and
// leaves others alone, so the marker and tab_fct(i) must change together.
const char* const INTERNE = "i_interne_i";
// Marker in nom_fct(i) once a registered member is attached. Until then nom_fct(i) holds the name
// that Lien_entre_fonc_courbe searches for.
const char* const EXTERNE = "e_externe_e";
const char* const FIN_MEMBRES = "fin_fcts_interne_fonction_combinee_";
const char* const FIN = "fin_parametres_fonction_combinee_";
// Value of expression_fct while no "fct=" has been read. The reader tests it to detect a missing
// expression, and Init_fonction_analytique binds nothing while it is there.
const char* const AUCUNE = "aucune_expression";
const char* const TAG = "**Fonc_scal_combinees_nD::LectureDonneesParticulieres**";
const char* const LIEU = "\n Fonc_scal_combinees_nD::Valeur_FnD_interne(...";
const char* const LIEU_GLOB = "\n Fonc_scal_combinees_nD::Valeur_pour_variables_globales_interne(...";

void RapportParser(const mu::ParserError& e)
{
  std::cout << "\n Message:  " << e.GetMsg() << "\n"
            << "Formula:  " << e.GetExpr() << "\n"
            << "Token:    " << e.GetToken() << "\n"
            << "Position: " << e.GetPos() << "\n"
            << "Errc:     " << e.GetCode() << "\n"
            << std::endl;
}

// Leaves by exception in every case, so the code after a call can assume that the tested condition
// holds.
[[noreturn]] void ErreurLecture(UtilLecture* entreePrinc, const std::string& label)
{
  entreePrinc->MessageBuffer(label);
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// Copies with a shift of index, since Tableau counts from 1 and vector from 0: v[0] goes to t(1).
// An empty vector gives a table of size 0.
template <class T>
void VersTableau(const std::vector<T>& v, Tableau<T>& t)
{
  t.Change_taille(static_cast<int>(v.size()));
  for (std::size_t i = 0; i < v.size(); ++i)
    t(static_cast<int>(i) + 1) = v[i];
}

template <class T>
std::vector<T> DepuisTableau(const Tableau<T>& t)
{
  std::vector<T> v;
  for (int i = 1; i <= t.Taille(); ++i)
    v.push_back(t(i));
  return v;
}

// The sort must come first because std::unique drops only neighbouring duplicates: {b, a, b}
// becomes {a, b, b}, then {a, b}. The declaration order is lost, so this suits only lists whose
// positions carry no meaning for the caller.
template <class T>
void TrieUnique(std::vector<T>& v)
{
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
}

// Returns null when no global parameter object exists, which callers treat the same way as a
// quantity that is not available.
const TypeQuelconque* Globale(const std::string& nom)
{
  return ParaGlob::param != nullptr ? ParaGlob::param->GrandeurGlobal(nom) : nullptr;
}

}  // namespace

// ------------------------------------------------------------------ construction

Fonc_scal_combinees_nD::Fonc_scal_combinees_nD(std::string nom)
    : Fonction_nD(std::move(nom), FONC_SCAL_COMBINEES_ND), expression_fct(), parser(new mu::Parser())
{
}

// Frees the owned members only; a registered one is shared and stays alive after this function.
Fonc_scal_combinees_nD::~Fonc_scal_combinees_nD()
{
  for (int i = 1; i <= tab_fct.Taille(); ++i)
    Libere_membre(i);
}

// Ownership is read from nom_fct(i), so call this before writing a new marker there. The pointer
// is reset to null, which makes a second call harmless; the name is left as it was.
void Fonc_scal_combinees_nD::Libere_membre(int i)
{
  if (tab_fct(i) != nullptr && nom_fct(i) == INTERNE)
    delete tab_fct(i);
  tab_fct(i) = nullptr;
}

// An empty table counts as not defined, so a combined function needs at least one member before it
// can be evaluated.
bool Fonc_scal_combinees_nD::Membres_definis() const
{
  for (int i = 1; i <= tab_fct.Taille(); ++i)
    if (tab_fct(i) == nullptr)
      return false;
  return tab_fct.Taille() > 0;
}

// Gives each attached member an argument table and a result table of its own size. Entries of
// members still to be linked are skipped, so this has to run again after linking.
void Fonc_scal_combinees_nD::Dimension_tables_membres()
{
  tab_arg_fct.Change_taille(tab_fct.Taille());
  tab_ret_fct.Change_taille(tab_fct.Taille());
  for (int i = 1; i <= tab_fct.Taille(); ++i)
    if (tab_fct(i) != nullptr)
    {
      tab_arg_fct(i).Change_taille(tab_fct(i)->NbVariable_locale());
      tab_ret_fct(i).Change_taille(tab_fct(i)->NbComposante());
    }
}

// ------------------------------------------------------------------ reading

void Fonc_scal_combinees_nD::LectDonnParticulieres_Fonction_nD(const std::string& nom, UtilLecture* entreePrinc)
{
  if (nom.empty())
    *(entreePrinc->flot_donnee) >> nom_ref;
  else
    nom_ref = nom;
  entreePrinc->NouvelleDonnee();

  // members, one record each, up to the record holding the end of the list
  for (int i = 1; i <= tab_fct.Taille(); ++i)
    Libere_membre(i);
  // internal members owned here until the list is read; null for a registered one
  std::vector<std::unique_ptr<Fonction_nD>> membres;
  // Both run parallel to membres. noms feeds nom_fct (the ownership marker or the name to look
  // up), and idents holds the symbol that stands for the member in the expression. For a
  // registered function the two are the same word.
  std::vector<std::string> noms, idents;
  do
  {
    std::string mot, second;
    *(entreePrinc->flot_donnee) >> mot >> second;
    if (mot != "fct_base=")
    {
      std::cout << "\n erreur en lecture du nom de la fonction  " << " on attendait la chaine: fct_base= et on a lue: "
                << mot;
      ErreurLecture(entreePrinc, "**erreur Fonc_scal_combinees_nD::LectureDonneesParticulieres**");
    }
    if (Type_EnumFonction_nD_existe(second))
    {
      std::string ident;
      // An internal function has no name of its own ("_"), so the data must supply the identifier
      // by which the expression refers to it.
      entreePrinc->Lecture_mot_cle_et_string("Fonc_scal_combinees_nD::LectDonnParticulieres_Fonction_nD",
                                             "ident_interne_", ident);
      Fonction_nD::Fin_entete(*entreePrinc, "_", Id_Nom_Fonction_nD(second));
      std::unique_ptr<Fonction_nD> membre(Fonction_nD::New_Fonction_nD("_", Id_Nom_Fonction_nD(second)));
      // The vector owns the member before it reads its data, so an exception thrown by that
      // reading, or by a later record, releases all the internal members built so far.
      membres.push_back(std::move(membre));
      noms.push_back(INTERNE);
      idents.push_back(ident);
      membres.back()->LectDonnParticulieres_Fonction_nD("_", entreePrinc);
    }
    else
    {
      membres.emplace_back();
      noms.push_back(second);
      idents.push_back(second);
    }
    // nothing follows the member on its record but the end of the list
    std::string reste;
    // The end keyword is accepted in two places: here, behind the last member on the same record,
    // or below, on the record that follows.
    if (*(entreePrinc->flot_donnee) >> reste)
    {
      if (reste != FIN_MEMBRES)
        Mot_inconnu(entreePrinc, reste, TAG);
      entreePrinc->Fin_enregistrement(FIN_MEMBRES);
      break;
    }
    entreePrinc->NouvelleDonnee();
    // Without the end keyword, the record just loaded describes the next member and is read at the
    // top of the loop.
    if (entreePrinc->ligne_filtree.find(FIN_MEMBRES) != std::string::npos)
    {
      entreePrinc->Lecture_et_verif_mot_cle(TAG, FIN_MEMBRES);
      entreePrinc->Fin_enregistrement(FIN_MEMBRES);
      break;
    }
  } while (true);
  VersTableau(noms, nom_fct);
  VersTableau(idents, ident_fct);
  // the table takes over the internal members
  tab_fct.Change_taille(static_cast<int>(membres.size()));
  // Ownership passes from the vector to the raw pointers, which Libere_membre will delete thanks
  // to the markers already copied into nom_fct. For a registered member release() gives null, and
  // the entry stays null until linking.
  for (std::size_t i = 0; i < membres.size(); ++i)
    tab_fct(static_cast<int>(i) + 1) = membres[i].release();
  const int nb_membres = tab_fct.Taille();

  // parameters, word after word, up to the end keyword
  entreePrinc->NouvelleDonneeSansInf();
  expression_fct = AUCUNE;
  // the declared arguments, gathered by the shared reader
  enu_variables_globale.Change_taille(0);
  nom_variables_globales.Change_taille(0);
  nom_variables.Change_taille(0);
  MotCle motCle(tab_Zero_string());
  // The test looks at the whole current record, so the loop stops as soon as the end keyword is
  // anywhere on it, even if no word of that record has been read yet.
  while (entreePrinc->ligne_filtree.find(FIN) == std::string::npos)
  {
    if (motCle.SimotCle(entreePrinc->ligne_filtree))
    {
      std::cout << "\n erreur de lecture des parametre de definition d'une fonction combinee : on n'a pas trouve le mot cle "
                << " fin_parametres_fonction_combinee_ et par contre la ligne courante contient un mot cle global  ";
      ErreurLecture(entreePrinc, "** erreur des parametres d'une fonction combinee **");
    }
    std::string mot;
    *(entreePrinc->flot_donnee) >> mot;
    if (entreePrinc->flot_donnee->fail())
    {
      // A failed extraction at the end of the record only means that its words are used up; a
      // failure without end of data is a real reading error.
      if (!entreePrinc->flot_donnee->eof())
      {
        std::cout << "\n erreur de lecture inconnue  ";
        ErreurLecture(entreePrinc, "** erreur2 des parametres d'une fonction combinee **");
      }
      entreePrinc->NouvelleDonneeSansInf();
      mot.clear();
      *(entreePrinc->flot_donnee) >> mot;
    }
    // The expression takes the whole rest of the record, blanks included, so no other parameter
    // can follow it there. With "fct= f + 2*x" the stored text is " f + 2*x", and the next
    // extraction fails and moves on to a new record.
    if (mot == "fct=")
      std::getline(*(entreePrinc->flot_donnee), expression_fct);
    else if (Est_relatif_a_lecture_variable(mot))
    {
      Lecture_variables(mot, entreePrinc);
      // the declarations ended on another end keyword than this kind's own (a typo)
      if (mot != FIN && mot.find("fin_parametres_fonction_") != std::string::npos)
        Mot_inconnu(entreePrinc, mot, TAG);
    }
    else if (mot == "permet_affichage_")
      permet_affichage = Lit_entier(entreePrinc, mot, TAG);
    else if (mot == "Tenseur_base_ad_hoc_")
      absolue = Lit_entier(entreePrinc, mot, TAG);
    else if (mot != FIN)
      Mot_inconnu(entreePrinc, mot, TAG);
  }
  if (expression_fct == AUCUNE)
  {
    std::cout << "\n erreur en lecture de l'expression litterale de la fonction combinee , l'expression est absente "
              << " ou il y a une erreur de syntaxe ";
    ErreurLecture(entreePrinc, TAG);
  }

  // The tables ending in _int keep what this function itself declares and fix the layout of the
  // cells xi. The tables without that ending are rebuilt later as the union with the needs of the
  // members, so the copy must be made before that happens.
  enu_variables_globale_int = enu_variables_globale;
  nom_variables_globales_int = nom_variables_globales;
  // The member identifiers come first, then the own local variables. Evaluation relies on this
  // order: with members f and g and a variable x, cells 1 and 2 receive the results of f and g,
  // and cell 3 receives x.
  std::vector<std::string> var_int = idents;
  for (int i = 1; i <= nom_variables.Taille(); ++i)
    var_int.push_back(nom_variables(i));
  VersTableau(var_int, nom_variables_int);
  // The binding needs only the identifiers, not the members themselves, so a bad expression stops
  // the run here even if registered members are still to be linked.
  Init_fonction_analytique();

  tab_arg_fct.Change_taille(nb_membres);
  tab_ret_fct.Change_taille(nb_membres);
  // The argument list depends on the arguments of every member. While one is missing it cannot be
  // built, so it is left empty until DefFonctionsMembres completes it.
  if (Membres_definis())
    Mise_a_jour_variables_nD();
  else
    nom_variables.Change_taille(0);

  if (permet_affichage > 8)
  {
    std::cout << "\n == >>> Fonc_scal_combinees_nD::LectDonnParticulieres_Fonction_nD: avant la construction des index ...";
    Affiche(0);
  }
  Definition_depend_M();
  Definition_depend_temps();
  Construction_index_conteneurs_evoluees();
  if (permet_affichage > 8)
  {
    std::cout << "\n == >>> Fonc_scal_combinees_nD::LectDonnParticulieres_Fonction_nD: apres la construction des index ...";
    Affiche(0);
  }
}

// ------------------------------------------------------------------ members and linking

bool Fonc_scal_combinees_nD::DependAutreFoncCourbes() const
{
  // A registered member gives true even once it is attached; only a function made of internal
  // members that are themselves independent gives false.
  for (int i = 1; i <= tab_fct.Taille(); ++i)
  {
    if (tab_fct(i) == nullptr || nom_fct(i) != INTERNE)
      return true;
    if (tab_fct(i)->DependAutreFoncCourbes())
      return true;
  }
  return false;
}

std::list<std::string>& Fonc_scal_combinees_nD::ListDependanceFonctions(std::list<std::string>& lif) const
{
  lif.clear();
  // only what is still missing: a linked member is never looked up again
  for (int i = 1; i <= tab_fct.Taille(); ++i)
    if (tab_fct(i) == nullptr)
      lif.push_back(nom_fct(i));
  for (int i = 1; i <= tab_fct.Taille(); ++i)
    if (tab_fct(i) != nullptr && nom_fct(i) == INTERNE && tab_fct(i)->DependAutreFoncCourbes())
    {
      // The called method may clear the list it receives, as this one does, so each member fills a
      // local list that is then moved to the end of the result. A missing h and an internal member
      // that needs p give {h, p}.
      std::list<std::string> interne;
      tab_fct(i)->ListDependanceFonctions(interne);
      lif.splice(lif.end(), interne);
    }
  return lif;
}

// This function uses no curve directly; the names come from its internal members. A registered
// member is not asked.
std::list<std::string>& Fonc_scal_combinees_nD::ListDependanceCourbes(std::list<std::string>& lico) const
{
  lico.clear();
  for (int i = 1; i <= tab_fct.Taille(); ++i)
    if (tab_fct(i) != nullptr && nom_fct(i) == INTERNE && tab_fct(i)->DependAutreFoncCourbes())
    {
      std::list<std::string> interne;
      tab_fct(i)->ListDependanceCourbes(interne);
      lico.splice(lico.end(), interne);
    }
  return lico;
}

void Fonc_scal_combinees_nD::Lien_entre_fonc_courbe(std::list<Fonction_nD*>& liptfonc, std::list<Courbe1D*>& liptco)
{
  // the internal members link what they need themselves
  for (int i = 1; i <= tab_fct.Taille(); ++i)
    if (tab_fct(i) != nullptr && nom_fct(i) == INTERNE && tab_fct(i)->DependAutreFoncCourbes())
      tab_fct(i)->Lien_entre_fonc_courbe(liptfonc, liptco);
  // Holds the functions found for the missing members. An entry that stays null tells
  // DefFonctionsMembres to leave the member at that position as it is.
  Tableau<Fonction_nD*> t(tab_fct.Taille());
  for (int i = 1; i <= tab_fct.Taille(); ++i)
  {
    if (tab_fct(i) != nullptr)
    {
      for (Fonction_nD* f : liptfonc)
        KV_VERIF(!(f != nullptr && f->NomFonction() == nom_fct(i) && f != tab_fct(i)),
                 "\n *** erreur : la liaison entre la fonction externe " << nom_ref << " d'expression: "
                     << nom_fct(i) << " change de valeur "
                     << "\n Fonc_scal_combinees_nD::Lien_entre_fonc_courbe(... " << std::endl);
    }
    else
      for (Fonction_nD* f : liptfonc)
        if (f != nullptr && f->NomFonction() == nom_fct(i))
        {
          t(i) = f;
          break;
        }
  }
  // Called even if nothing was found, because the internal members linked above may have gained
  // arguments and the combined lists have to follow.
  DefFonctionsMembres(t);
  Init_fonction_analytique();
  if (permet_affichage > 6)
  {
    std::cout << "\n == >>> Fonc_scal_combinees_nD::Lien_entre_fonc_courbe ";
    Affiche(0);
  }
  Definition_depend_M();
  Definition_depend_temps();
  Construction_index_conteneurs_evoluees();
}

// Attaches the functions of t by position; null entries and entries beyond the number of members
// are ignored. A function named "_" is copied and owned, any other is shared and must outlive this
// object.
void Fonc_scal_combinees_nD::DefFonctionsMembres(const Tableau<Fonction_nD*>& t)
{
  const int n = std::min(t.Taille(), tab_fct.Taille());
  for (int i = 1; i <= n; ++i)
  {
    Fonction_nD* f = t(i);
    if (f == nullptr)
      continue;
    if (f != tab_fct(i))
    {
      if (f->NomFonction() == "_")
      {
        // The copy is made before the old member is released, so a failure while copying leaves
        // the table intact. The release must in turn come before the new marker, since it reads
        // the old one to decide on deletion.
        Fonction_nD* copie = Fonction_nD::New_Fonction_nD(*f);
        Libere_membre(i);
        tab_fct(i) = copie;
        nom_fct(i) = INTERNE;
      }
      else
      {
        Libere_membre(i);
        tab_fct(i) = f;
        nom_fct(i) = EXTERNE;
      }
    }
    else if (nom_fct(i) != INTERNE)
      nom_fct(i) = EXTERNE;
    // Lets the member move its newly global arguments out of its local list before the names are
    // collected below.
    tab_fct(i)->Mise_a_jour_variables_globales();
  }
  Mise_a_jour_variables_nD();
}

// Rebuilds the full argument and global lists from the members and the own declarations. Local
// arguments keep their order and their duplicates because evaluation cuts the list by count: with
// f(x), g(x, y) and an own z, the arguments are x, x, y, z, so f takes the first, g the next two,
// and z the last. Does nothing while a member is missing.
void Fonc_scal_combinees_nD::Mise_a_jour_variables_nD()
{
  if (!Membres_definis())
    return;
  std::vector<std::string> args;
  std::vector<Enum_GrandeurGlobale> enu = DepuisTableau(enu_variables_globale_int);
  std::vector<std::string> glob = DepuisTableau(nom_variables_globales_int);
  for (int i = 1; i <= tab_fct.Taille(); ++i)
  {
    Fonction_nD* f = tab_fct(i);
    f->Mise_a_jour_variables_globales();
    for (int k = 1; k <= f->Nom_variables().Taille(); ++k)
      args.push_back(f->Nom_variables()(k));
    for (int k = 1; k <= f->Enu_variables_globales().Taille(); ++k)
      enu.push_back(f->Enu_variables_globales()(k));
    for (int k = 1; k <= f->Nom_variables_globales().Taille(); ++k)
      glob.push_back(f->Nom_variables_globales()(k));
  }
  // The first entries of nom_variables_int are member identifiers. Their values are computed, not
  // supplied by the caller, so they are kept out of the arguments.
  for (int k = tab_fct.Taille() + 1; k <= nom_variables_int.Taille(); ++k)
    args.push_back(nom_variables_int(k));
  // Global quantities are looked up by value and not by position, so they can be sorted and shared
  // between the members that use them.
  TrieUnique(enu);
  TrieUnique(glob);
  VersTableau(args, nom_variables);
  VersTableau(enu, enu_variables_globale);
  VersTableau(glob, nom_variables_globales);
  // The work tables follow the new lists; val_glob has one place per global quantity, enumerated
  // ones first and named ones after them.
  tab_di.Change_taille(nom_variables.Taille());
  val_glob.Change_taille(NbVariable_globale());
  Dimension_tables_membres();
}

bool Fonc_scal_combinees_nD::Mise_a_jour_variables_globales()
{
  // own local variables only: the member identifiers never move
  const int nb_membres = tab_fct.Taille();
  std::vector<std::string> var_int, glob = DepuisTableau(nom_variables_globales_int);
  bool deplace = false;
  for (int k = 1; k <= nom_variables_int.Taille(); ++k)
  {
    const std::string& n = nom_variables_int(k);
    if (k > nb_membres && Globale(n) != nullptr)
    {
      glob.push_back(n);
      deplace = true;
    }
    else
      var_int.push_back(n);
  }
  // Moving a variable changes the cell order even though the number of cells stays the same. With
  // member f and variables x and t, the cells are f, x, t; once x is global they become f, t, x,
  // so the parser has to be bound again below.
  if (deplace)
  {
    TrieUnique(glob);
    VersTableau(var_int, nom_variables_int);
    VersTableau(glob, nom_variables_globales_int);
  }
  // The union is rebuilt from the _int tables first; the inherited update then works on these
  // fresh lists.
  Mise_a_jour_variables_nD();
  const bool change = Mise_a_jour_variables_globales_interne();
  if (deplace || change)
    Init_fonction_analytique();
  return deplace || change;
}

bool Fonc_scal_combinees_nD::Complet_Fonction(bool affichage) const
{
  // Membres_definis guards the loop below, which uses the pointers without testing them. Only
  // internal members are asked whether they are complete.
  bool ok = Complet_var() && Membres_definis();
  for (int i = 1; ok && i <= tab_fct.Taille(); ++i)
    if (nom_fct(i) == INTERNE)
      ok = tab_fct(i)->Complet_Fonction(affichage);
  if (!ok && affichage && ParaGlob::NiveauImpression() > 0)
  {
    std::cout << "\n ***** la fonction n'est pas complete (aucune fonction de base n'existe) ";
    Affiche(0);
  }
  return ok;
}

// ------------------------------------------------------------------ expression

void Fonc_scal_combinees_nD::Init_fonction_analytique()
{
  // Nothing to bind before an expression has been read, for instance just after construction.
  if (expression_fct.empty() || expression_fct == AUCUNE)
    return;
  // the cells are sized before binding and never resized while bound
  const int nb = nom_variables_int.Taille() + enu_variables_globale_int.Taille() + nom_variables_globales_int.Taille();
  if (xi.Taille() != nb)
    xi.Change_taille(nb);
  try
  {
    // Drops the names of the previous binding, so that a variable which has left the lists cannot
    // still be used by the expression.
    parser->ClearVar();
    int k = 1;
    // The parser keeps the addresses of the cells, not their values: evaluation only has to write
    // into xi. The order of the three loops is the layout that both evaluation methods fill.
    for (int i = 1; i <= nom_variables_int.Taille(); ++i, ++k)
      parser->DefineVar(nom_variables_int(i), &xi(k));
    for (int i = 1; i <= enu_variables_globale_int.Taille(); ++i, ++k)
      parser->DefineVar(Nom_GrandeurGlobale(enu_variables_globale_int(i)), &xi(k));
    for (int i = 1; i <= nom_variables_globales_int.Taille(); ++i, ++k)
      parser->DefineVar(nom_variables_globales_int(i), &xi(k));
    parser->SetExpr(expression_fct);
    int n = 0;
    // SetExpr only stores the text; this first evaluation parses it, so a syntax error or an
    // unknown name shows up now. It also gives the number of results: an expression "a, b" yields
    // n = 2.
    parser->Eval(n);
    tab_ret.Change_taille(n);
  }
  catch (mu::ParserError& e)
  {
    std::cout << "\n ** erreur dans l'appel l'initialisation de la fonction " << nom_ref << " d'expression: "
              << expression_fct << " \n xi= " << xi;
    RapportParser(e);
    Sortie(1);
  }
}

// Evaluates the expression on the current cells, which the caller must have filled. The returned
// array belongs to the parser, so its values are copied to tab_ret.
void Fonc_scal_combinees_nD::Evaluation()
{
  int n = 0;
  const double* v = parser->Eval(n);
  if (tab_ret.Taille() != n)
    tab_ret.Change_taille(n);
  double s = 0.;
  for (int i = 1; i <= n; ++i)
  {
    tab_ret(i) = v[i - 1];
    // One infinite or undefined component makes the whole sum non-finite, so a single test after
    // the loop covers all the components.
    s += std::fabs(v[i - 1]);
  }
  if (!std::isfinite(s))
  {
    std::cout << "\n probleme dans le calcul de la fonction  " << " on obtient en norme euclidienne: " << s << LIEU
              << "\n parametres d'appel: ";
    for (int k = 1; k <= xi.Taille(); ++k)
      std::cout << " para(" << k << ")= " << xi(k);
    std::cout << "\n >>> arbre d'appel : fonction this : ";
    Affiche(5);
    std::cout << std::endl;
    Affiche(5);
    throw ErrCalculFct_nD();
  }
}

// Gives the scalar value of a global quantity or throws ErrCalculFct_nD after a message. Null
// means that the quantity is not available; enumere tells an enumerated quantity from one
// registered by name.
double Fonc_scal_combinees_nD::Valeur_globale_propre(const TypeQuelconque* tq, const std::string& nom,
                                                     bool enumere) const
{
  if (tq == nullptr)
  {
    std::cout << "\n *** pb dans Fonc_scal_combinees_nD " << nom_ref << " !! " << " la variable globale  " << nom
              << ", n'est pas disponible, on ne peut pas continuer  " << LIEU << std::endl;
    Affiche(5);
    throw ErrCalculFct_nD();
  }
  double v = 0.;
  // Code 0 means that v is usable, and 2 that the quantity has several components; any other code
  // is an unsupported kind.
  const int r = Scalaire_grandeur_globale(*tq, !enumere, v);
  if (r == 2)
  {
    std::cout << "\n *** pb dans dans l'appel de la fonction " << expression_fct << " la variable globale  " << nom
              << ", correspond a un vecteur a plusieur composantes, ce n'est pas pris en "
              << " compte pour l'intant, on ne peut pas continuer  " << LIEU << std::endl;
    Affiche(5);
    throw ErrCalculFct_nD();
  }
  if (r != 0)
  {
    std::cout << "\n *** pb dans dans l'appel de la fonction " << expression_fct
              << (enumere ? " la variable globale_int  " : " la variable globale  ") << nom
              << ", n'est pas prise en compte actuellement , on ne peut pas continuer  " << LIEU << std::endl;
    Affiche(5);
    throw ErrCalculFct_nD();
  }
  return v;
}

// ------------------------------------------------------------------ evaluation

Tableau<double>* Fonc_scal_combinees_nD::Valeur_FnD_interne(Tableau<double>* arguments)
{
  // A null table counts as no argument, which is enough when neither the members nor the
  // expression use local variables.
  const int nb_args = (arguments != nullptr) ? arguments->Taille() : 0;
  try
  {
    int c = 1;  // cursor on the arguments
    int k = 1;  // cursor on the cells
    const int nb_membres = tab_fct.Taille();
    if (!Membres_definis() || xi.Taille() < nom_variables_int.Taille())
    {
      std::cout << "\n *** pb dans Fonc_scal_combinees_nD " << nom_ref << " !! "
                << " toutes les fonctions de base ne sont pas definies " << LIEU << std::endl;
      throw ErrCalculFct_nD();
    }
    for (int j = 1; j <= nb_membres; ++j, ++k)
    {
      Fonction_nD* f = tab_fct(j);
      const int n = f->NbVariable_locale();
      Tableau<double>& a = tab_arg_fct(j);
      if (a.Taille() != n)
        a.Change_taille(n);
      // c - 1 arguments are already consumed. With c = 2 and n = 2 the member needs arguments 2
      // and 3, so 1 + 2 = 3 must not exceed nb_args.
      if (c - 1 + n > nb_args)
      {
        std::cout << "\n *** pb de nombre d'argument non coherentes !! "
                  << " on n'a pas assez d'arguments pour l'appel de la fonction inter: ";
        f->Affiche(5);
        std::cout << "\n revoir la mise en donnees " << LIEU << std::endl;
        Affiche(5);
        throw ErrCalculFct_nD();
      }
      for (int i = 1; i <= n; ++i, ++c)
        a(i) = (*arguments)(c);
      const Tableau<double>* r = f->Valeur_FnD_interne(&a);
      // Copied at once, because the result may sit in a table that the member reuses. A registered
      // function listed twice would otherwise overwrite its first result with the second.
      tab_ret_fct(j) = *r;
      // Only the first component of a member enters the expression. An empty result becomes NaN
      // and is rejected by the test that follows.
      const double v = (r->Taille() > 0) ? (*r)(1) : std::nan("");
      if (!std::isfinite(v))
      {
        std::cout << "\n probleme dans le retour d'une fonction interne nb: " << j << " on obtient: " << v
                  << "\n parametres d'appel: ";
        for (int i = 1; i <= n; ++i)
          std::cout << " para(" << i << ")= " << a(i);
        std::cout << "\n fonction: ";
        f->Affiche(5);
        std::cout << LIEU << "\n >>> arbre d'appel : fonction this : ";
        Affiche(5);
        throw ErrCalculFct_nD();
      }
      xi(k) = v;
    }
    // c continues after the arguments taken by the members, and k after their cells, so the own
    // variables are the last arguments of the call.
    for (int i = nb_membres + 1; i <= nom_variables_int.Taille(); ++i, ++k, ++c)
    {
      if (c > nb_args)
      {
        std::cout << "\n *** pb de nombre d'argument non coherentes !! "
                  << " on n'a pas assez d'arguments pour l'appel de la fonction globale: "
                  << "\n revoir la mise en donnees " << LIEU << std::endl;
        Affiche(5);
        throw ErrCalculFct_nD();
      }
      xi(k) = (*arguments)(c);
    }
    const int nb_enu = enu_variables_globale.Taille();
    for (int i = 1; i <= enu_variables_globale_int.Taille(); ++i, ++k)
    {
      const Enum_GrandeurGlobale e = enu_variables_globale_int(i);
      const TypeQuelconque* tq = ParaGlob::param != nullptr ? ParaGlob::param->GrandeurGlobal(e) : nullptr;
      xi(k) = Valeur_globale_propre(tq, Nom_GrandeurGlobale(e), true);
      // The position is searched because the union list is sorted and also holds the quantities of
      // the members, so its order differs from that of the cells.
      const int q = enu_variables_globale.Contient(e);
      if (q > 0 && q <= val_glob.Taille())
        val_glob(q) = xi(k);
    }
    for (int i = 1; i <= nom_variables_globales_int.Taille(); ++i, ++k)
    {
      const std::string& n = nom_variables_globales_int(i);
      xi(k) = Valeur_globale_propre(Globale(n), n, false);
      const int q = nom_variables_globales.Contient(n);
      // Named quantities are stored behind the enumerated ones: with nb_enu = 2, the second named
      // quantity goes to val_glob(4).
      if (q > 0 && nb_enu + q <= val_glob.Taille())
        val_glob(nb_enu + q) = xi(k);
    }
    Evaluation();
    return &tab_ret;
  }
  catch (mu::ParserError& e)
  {
    std::cout << "\n ** Fonc_scal_combinees_nD: erreur dans l'appel de la fonction " << expression_fct << " \n xi= ";
    if (arguments != nullptr)
      std::cout << *arguments;
    RapportParser(e);
    Affiche(5);
    throw ErrCalculFct_nD();
  }
  catch (...)
  {
    // The ErrCalculFct_nD thrown above can arrive here too. It is thrown again after the context
    // is printed, so nested combined functions each add their own level to the messages.
    RelanceSiSortie(false);
    std::cout << "\n ** erreur dans l'appel de la fonction " << nom_ref << " d'expression: " << expression_fct
              << " \n xi= ";
    if (arguments != nullptr)
      std::cout << *arguments;
    std::cout << "\n";
    Affiche(5);
    std::cout << LIEU;
    Affiche(5);
    throw ErrCalculFct_nD();
  }
}

Tableau<double>* Fonc_scal_combinees_nD::Valeur_pour_variables_globales_interne()
{
  try
  {
    // No argument table is supplied on this path, so any remaining local argument, whether of this
    // function or of a member, makes the call impossible.
    if (nom_variables.Taille() != 0)
    {
      std::cout << "\n ** erreur dans l'appel de la fonction " << nom_ref
                << " toutes les variables ne sont pas globales !!  ";
      throw ErrCalculFct_nD();
    }
    // The union lists are checked, so a quantity needed only by a member is reported here, before
    // any member is evaluated.
    for (int i = 1; i <= enu_variables_globale.Taille(); ++i)
      if (ParaGlob::param == nullptr || ParaGlob::param->GrandeurGlobal(enu_variables_globale(i)) == nullptr)
      {
        std::cout << "\n *** pb dans Fonc_scal_combinees_nD " << nom_ref << " !! " << " la variable globale  "
                  << Nom_GrandeurGlobale(enu_variables_globale(i)) << ", n'est pas disponible, on ne peut pas continuer  ";
        throw ErrCalculFct_nD();
      }
    for (int i = 1; i <= nom_variables_globales.Taille(); ++i)
      if (Globale(nom_variables_globales(i)) == nullptr)
      {
        std::cout << "\n *** pb dans Fonc_scal_combinees_nD " << nom_ref << " !! " << " la variable globale  "
                  << nom_variables_globales(i) << ", n'est pas disponible, on ne peut pas continuer  ";
        throw ErrCalculFct_nD();
      }
    if (!Membres_definis())
      throw ErrCalculFct_nD();
  }
  catch (...)
  {
    RelanceSiSortie(false);
    std::cout << "\n ** erreur dans l'appel de la fonction " << nom_ref << " d'expression: " << expression_fct
              << " verifier la presence des grandeurs globales voulues " << LIEU_GLOB;
    Affiche(5);
    throw ErrCalculFct_nD();
  }
  try
  {
    const int nb_membres = tab_fct.Taille();
    int k = 1;
    for (int j = 1; j <= nb_membres; ++j, ++k)
    {
      // The members are called through their own evaluation without arguments, which is possible
      // because the combined argument list was found empty.
      const Tableau<double>* r = tab_fct(j)->Valeur_pour_variables_globales_interne();
      tab_ret_fct(j) = *r;
      const double v = (r->Taille() > 0) ? (*r)(1) : std::nan("");
      if (!std::isfinite(v))
      {
        std::cout << "\n probleme dans le retour d'une fonction interne nb: " << j << " on obtient: " << v
                  << " dans le cas d'un appel pour des variables globales uniquement " << "\n fonction: ";
        tab_fct(j)->Affiche(5);
        std::cout << LIEU_GLOB << "\n >>> arbre d'appel : fonction this : ";
        Affiche(5);
        throw ErrCalculFct_nD();
      }
      xi(k) = v;
    }
    // Global cells start after those of nom_variables_int. With two members and no own variable, k
    // is 3.
    k = nom_variables_int.Taille() + 1;
    for (int i = 1; i <= enu_variables_globale_int.Taille(); ++i, ++k)
    {
      const Enum_GrandeurGlobale e = enu_variables_globale_int(i);
      // ParaGlob::param is used without a test: the own quantities are part of the union checked
      // above, and that check already rejects a null pointer.
      xi(k) = Valeur_globale_propre(ParaGlob::param->GrandeurGlobal(e), Nom_GrandeurGlobale(e), true);
    }
    for (int i = 1; i <= nom_variables_globales_int.Taille(); ++i, ++k)
      xi(k) = Valeur_globale_propre(Globale(nom_variables_globales_int(i)), nom_variables_globales_int(i), false);
    if (permet_affichage > 5)
    {
      std::cout << "\n parametres d'appel: ";
      for (int p = 1; p <= xi.Taille(); ++p)
        std::cout << " para(" << p << ")= " << xi(p);
    }
    Evaluation();
    return &tab_ret;
  }
  catch (mu::ParserError& e)
  {
    std::cout << "\n ** erreur Fonc_scal_combinees_nD " << nom_ref << " d'expression: " << expression_fct << LIEU_GLOB;
    RapportParser(e);
    Affiche(5);
    throw ErrCalculFct_nD();
  }
  catch (...)
  {
    RelanceSiSortie(false);
    std::cout << "\n ** erreur dans l'appel de la fonction " << nom_ref << " d'expression: " << expression_fct
              << LIEU_GLOB;
    Affiche(5);
    throw ErrCalculFct_nD();
  }
}
