/*
 * Evaluates a function given as a text expression, using muParser. Each way of filling the object
 * (command file, restart record, copy or constructor with an expression) ends by sizing tab_fVal
 * and binding every variable name to the address of one of its cells: local variables first, then
 * enumerated globals, then named globals. An evaluation writes the values into the cells in that
 * same order, runs the parser and returns a pointer to tab_ret, which the next evaluation
 * overwrites. Whenever the variables or the expression change, the binding must be redone before
 * evaluating. Errors found while binding stop the run, those of an evaluation throw
 * ErrCalculFct_nD.
 */
#include "functions/fonctions_nD/Fonction_expression_litterale_nD.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <muParser.h>

#include "functions/fonctions_nD/ErrCalculFct_nD.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"

namespace {

const char* const FIN_EXPRESSION = "fin_parametres_fonction_expression_litterale_";
// Stands for "no expression read". The reading starts by storing it and fails if it is still there
// at the end; Avec_expression() treats it like an empty text.
const char* const AUCUNE_EXPRESSION = "aucune_expression";
const char* const TAG_EXPRESSION = "**Fonction_expression_litterale_nD::LectureDonneesParticulieres**";

// The five lines of a parser report.
void RapportParserExpression(const mu::ParserError& e)
{
  std::cout << "\n Message:  " << e.GetMsg() << "\n"
            << "Formula:  " << e.GetExpr() << "\n"
            << "Token:    " << e.GetToken() << "\n"
            << "Position: " << e.GetPos() << "\n"
            << "Errc:     " << e.GetCode() << "\n"
            << std::endl;
}

// Shows the current input with the label, then throws. Being marked noreturn, it lets the reading
// code go on after a test without an else branch.
[[noreturn]] void ErreurLectureExpression(UtilLecture* entreePrinc, const std::string& label)
{
  entreePrinc->MessageBuffer(label);
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

}  // namespace

// ------------------------------------------------------------------ construction

Fonction_expression_litterale_nD::Fonction_expression_litterale_nD(std::string nom)
    : Fonction_nD(std::move(nom), FONCTION_EXPRESSION_LITTERALE_nD), expression_fonction(),
      parser(new mu::Parser()), tab_fVal(), tab_ret()
{
}

// The base is built first, so NbVariable() already counts the local and global variables when it
// sizes tab_fVal. The parser can then be bound to cells that keep their place.
Fonction_expression_litterale_nD::Fonction_expression_litterale_nD(
    std::string nom, const Tableau<std::string>& nom_var, const Tableau<Enum_GrandeurGlobale>& enu_glob,
    const Tableau<std::string>& nom_glob, const std::string& expression)
    : Fonction_nD(std::move(nom), nom_var, enu_glob, nom_glob, FONCTION_EXPRESSION_LITTERALE_nD),
      expression_fonction(expression), parser(new mu::Parser()), tab_fVal(NbVariable()), tab_ret()
{
  Init_fonction_analytique();
  Definition_depend_M();
  Definition_depend_temps();
}

// The parser is new rather than copied: a copied one would still read the cells of Co. The body
// binds it to this object's own tab_fVal.
Fonction_expression_litterale_nD::Fonction_expression_litterale_nD(const Fonction_expression_litterale_nD& Co)
    : Fonction_nD(Co), expression_fonction(Co.expression_fonction), parser(new mu::Parser()), tab_fVal(Co.tab_fVal),
      tab_ret(Co.tab_ret)
{
  Init_fonction_analytique();
}

namespace {
const Fonction_expression_litterale_nD& VerifTypeExpression(const Fonction_nD& Co)
{
  // The kind is tested ahead of the static_cast, which makes no check of its own.
  KV_VERIF(Co.Type_Fonction() == FONCTION_EXPRESSION_LITTERALE_nD,
           "\n erreur dans le constructeur de copie pour une  Fonction_expression_litterale_nD "
               << " à partir d'une instance générale "
               << "\n Fonction_expression_litterale_nD::Fonction_expression_litterale_nD(const Fonction_nD& Co) ");
  return static_cast<const Fonction_expression_litterale_nD&>(Co);
}
}  // namespace

// The test is part of evaluating the argument, so it comes before any construction.
Fonction_expression_litterale_nD::Fonction_expression_litterale_nD(const Fonction_nD& Co)
    : Fonction_expression_litterale_nD(VerifTypeExpression(Co))
{
}

// Defaulted after muParser.h is included, so that mu::Parser is a complete type where the members
// are destroyed.
Fonction_expression_litterale_nD::~Fonction_expression_litterale_nD() = default;

Fonction_nD& Fonction_expression_litterale_nD::operator=(const Fonction_nD& elt)
{
  KV_VERIF(elt.Type_Fonction() == typeFonction,
           "\n *** erreur d'affectation entre fonction nD " << nom_ref << " et " << elt.NomFonction()
               << "\n Fonction_expression_litterale_nD::operator= (..." << std::endl);
  if (this == &elt)
    return *this;
  // The cast relies on the test of the types above.
  const auto& Co = static_cast<const Fonction_expression_litterale_nD&>(elt);
  Transfert_info(Co);
  expression_fonction = Co.expression_fonction;
  tab_fVal = Co.tab_fVal;
  // Needed even when both functions have the same variables: the expression may differ, and the
  // assignment to tab_fVal may have moved the cells the parser points to.
  Init_fonction_analytique();
  return *this;
}

// ------------------------------------------------------------------ parser

bool Fonction_expression_litterale_nD::Avec_expression() const
{
  // There are two forms of "none": the empty text of a new object and the mark stored when a
  // reading begins. Both evaluation methods refuse to run while this is false.
  return !expression_fonction.empty() && expression_fonction != AUCUNE_EXPRESSION;
}

void Fonction_expression_litterale_nD::Init_fonction_analytique()
{
  if (!Avec_expression())
    return;  // nothing read yet: nothing to bind
  // the cells are sized before binding and never resized while bound
  if (tab_fVal.Taille() != NbVariable())
    tab_fVal.Change_taille(NbVariable());
  try
  {
    // Names bound earlier are dropped first. A variable that is no longer declared would otherwise
    // stay known to the parser, with an address that may no longer be valid.
    parser->ClearVar();
    // One index runs through the three loops. With two local variables, one enumerated global and
    // one named global, the cells are 1 and 2, then 3, then 4. The evaluation fills them in this
    // order, so both must change together.
    int k = 1;
    for (int i = 1; i <= nom_variables.Taille(); ++i, ++k)
      parser->DefineVar(nom_variables(i), &tab_fVal(k));
    for (int i = 1; i <= enu_variables_globale.Taille(); ++i, ++k)
      parser->DefineVar(Nom_GrandeurGlobale(enu_variables_globale(i)), &tab_fVal(k));
    for (int i = 1; i <= nom_variables_globales.Taille(); ++i, ++k)
      parser->DefineVar(nom_variables_globales(i), &tab_fVal(k));
    parser->SetExpr(expression_fonction);
    // muParser analyses the text when it is evaluated, not when it is set. This trial run on the
    // current cell values makes syntax errors appear here and gives the number of results: "x,
    // 2*x" gives n = 2.
    int n = 0;
    parser->Eval(n);
    tab_ret.Change_taille(n);
  }
  catch (mu::ParserError& e)
  {
    std::cout << "\n ** erreur dans l'appel l'initialisation de la fonction " << nom_ref << " d'expression "
              << expression_fonction << " \n xi= " << tab_fVal;
    RapportParserExpression(e);
    // An expression that cannot be bound ends the run, whereas the same parser error during an
    // evaluation becomes an exception.
    Sortie(1);
  }
}

// Runs the parser on the cells as they are, so the caller must have filled them. The text lieu
// names the caller in the message, and the flag asks for a second display of the function on
// failure.
void Fonction_expression_litterale_nD::Evaluation(const char* lieu, bool affiche_deux_fois)
{
  int n = 0;
  // The parser returns a pointer to its own results, counted from 0. They are copied at once into
  // tab_ret, counted from 1, which is what the callers hand out.
  const double* v = parser->Eval(n);
  if (tab_ret.Taille() != n)
    tab_ret.Change_taille(n);
  // One sum checks all the results, since an infinite or NaN value makes it non-finite: 3 and -inf
  // give inf, 1 and NaN give NaN. It is a sum of absolute values, although the message speaks of a
  // euclidean norm.
  double s = 0.;
  for (int i = 1; i <= n; ++i)
  {
    tab_ret(i) = v[i - 1];
    s += std::fabs(v[i - 1]);
  }
  if (!std::isfinite(s))
  {
    std::cout << "\n probleme dans le calcul de la fonction  " << " on obtient en norme euclidienne: " << s << lieu
              << "\n parametres d'appel: ";
    for (int k = 1; k <= tab_fVal.Taille(); ++k)
      std::cout << " para(" << k << ")= " << tab_fVal(k);
    std::cout << "\n >>> arbre d'appel : fonction this : ";
    Affiche(5);
    std::cout << std::endl;
    if (affiche_deux_fois)
      Affiche(5);
    // At this point tab_ret already holds the non-finite results, so its content is not to be used
    // after the exception.
    throw ErrCalculFct_nD();
  }
}

// ------------------------------------------------------------------ evaluation

Tableau<double>* Fonction_expression_litterale_nD::Valeur_FnD_interne(Tableau<double>* xi)
{
  // A null pointer counts as zero arguments, which suits a function whose variables are all
  // global.
  const int nb = (xi != nullptr) ? xi->Taille() : 0;
  try
  {
    const int nb_glob = NbVariable_globale();
    // The cells must match the arguments plus the globals exactly. With 3 cells and one global, a
    // call with 2 arguments passes, while a call with 1 gives 2 against 3 and throws.
    if (!Avec_expression() || tab_fVal.Taille() != nb + nb_glob)
    {
      std::cout << "\n *** pb de dimensions d'argument non coherentes !! " << " taille_xi " << nb
                << ", tab_fVal.Taille()= " << tab_fVal.Taille()
                << " enu_variables_globale.Taille()= " << enu_variables_globale
                << "\n Fonction_expression_litterale_nD::Valeur_FnD(..." << std::endl;
      Affiche(0);
      throw ErrCalculFct_nD();
    }
    // Writing into the cells is enough to pass the arguments, as the parser reads them by address.
    for (int i = 1; i <= nb; ++i)
      tab_fVal(i) = (*xi)(i);
    if (nb_glob > 0)
    {
      // The current values must be fetched into val_glob before the loop copies them.
      Recup_Grandeurs_globales();
      // The globals follow the arguments, as in the binding: with nb = 2, val_glob(1) goes into
      // cell 3.
      for (int i = 1; i <= nb_glob; ++i)
        tab_fVal(nb + i) = val_glob(i);
    }
    Evaluation("\n Fonction_expression_litterale_nD::Valeur_FnD_interne(...", false);
    // The table belongs to the function. The caller must not delete it and must copy the values it
    // wants to keep beyond the next evaluation.
    return &tab_ret;
  }
  catch (mu::ParserError& e)
  {
    std::cout << "\n ** erreur dans l'appel de la fonction " << nom_ref << " d'expression " << expression_fonction
              << " \n xi= ";
    if (xi != nullptr)
      std::cout << *xi;
    RapportParserExpression(e);
    Affiche(0);
    throw ErrCalculFct_nD();
  }
  catch (...)
  {
    // The ErrCalculFct_nD thrown inside the try block also arrives here. When this call returns, a
    // failure of dimensions or a non-finite result prints this second message after its own and
    // leaves as a new ErrCalculFct_nD.
    RelanceSiSortie(false);
    std::cout << "\n ** erreur dans l'appel de la fonction " << nom_ref << " d'expression " << expression_fonction
              << " \n xi= ";
    if (xi != nullptr)
      std::cout << *xi;
    Affiche(0);
    std::cout << "\n Fonction_expression_litterale_nD::Valeur_FnD_interne(..." << std::endl;
    throw ErrCalculFct_nD();
  }
}

Tableau<double>* Fonction_expression_litterale_nD::Valeur_pour_variables_globales_interne()
{
  try
  {
    // The globals are about to be written from cell 1 on, so there must be at least as many cells
    // as globals.
    if (!Avec_expression() || tab_fVal.Taille() < val_glob.Taille())
    {
      std::cout << "\n *** pb de dimensions d'argument non coherentes !! " << ", tab_fVal.Taille()= "
                << tab_fVal.Taille() << "\n Fonction_expression_litterale_nD::Valeur_pour_variables_globales_interne(..."
                << std::endl;
      Affiche(0);
      throw ErrCalculFct_nD();
    }
    Recup_Grandeurs_globales();
    // No offset is applied, unlike in Valeur_FnD_interne. This agrees with the binding order when
    // the function has no local variable.
    for (int i = 1; i <= val_glob.Taille(); ++i)
      tab_fVal(i) = val_glob(i);
    if (permet_affichage > 5)
    {
      std::cout << "\n parametres d'appel: ";
      for (int k = 1; k <= tab_fVal.Taille(); ++k)
        std::cout << " para(" << k << ")= " << tab_fVal(k);
    }
    Evaluation("\n Fonction_expression_litterale_nD::Valeur_pour_variables_globales_interne(...", true);
    return &tab_ret;
  }
  catch (mu::ParserError& e)
  {
    // Parser errors are the one kind converted here. An ErrCalculFct_nD coming from the check
    // above or from Evaluation goes straight to the caller.
    std::cout << "\n ** erreur dans l'appel de la fonction " << nom_ref << " d'expression " << expression_fonction
              << "\n Fonction_expression_litterale_nD::Valeur_pour_variables_globales_interne(...";
    RapportParserExpression(e);
    Affiche(0);
    throw ErrCalculFct_nD();
  }
}

bool Fonction_expression_litterale_nD::Mise_a_jour_variables_globales()
{
  // The base updates the variable lists and tells whether they changed. Without a change the cells
  // and the binding remain valid and are left alone.
  const bool change = Mise_a_jour_variables_globales_interne();
  // the cells are resized to the new count before the parser is bound again
  if (change)
    Init_fonction_analytique();
  return change;
}

bool Fonction_expression_litterale_nD::Complet_Fonction(bool) const { return Complet_var(); }

// ------------------------------------------------------------------ reading

void Fonction_expression_litterale_nD::LectDonnParticulieres_Fonction_nD(const std::string& nom,
                                                                         UtilLecture* entreePrinc)
{
  // Stored before reading, so that an expression left from an earlier reading cannot pass for a
  // new one.
  expression_fonction = AUCUNE_EXPRESSION;
  // With an empty name the name is the next word of the input; otherwise the caller has already
  // read it.
  if (nom.empty())
    *(entreePrinc->flot_donnee) >> nom_ref;
  else
    nom_ref = nom;
  entreePrinc->NouvelleDonnee();
  MotCle motCle(tab_Zero_string());
  // The end is recognised on the whole line: as soon as the current line contains the end keyword
  // the loop stops, and other words on that line are not read.
  while (entreePrinc->ligne_filtree.find(FIN_EXPRESSION) == std::string::npos)
  {
    // A keyword of the general input on this line means that the end keyword was not given, so the
    // reading stops rather than run into the next section.
    if (motCle.SimotCle(entreePrinc->ligne_filtree))
    {
      std::cout << "\n erreur de lecture des parametre de definition d'une courbe avec expression litterale : on n'a pas trouve le mot cle "
                << " fin_parametres_fonction_expression_litterale_ et par contre la ligne courante contient un mot cle global  ";
      ErreurLectureExpression(entreePrinc, "** erreur des parametres d'une courbe expression litterale **");
    }
    std::string mot;
    *(entreePrinc->flot_donnee) >> mot;
    // A failure at the end of the line just means that the line is used up: the next one is loaded
    // and its first word taken. Any other failure is an error. The word read may then be the end
    // keyword, which the tests below let through before the loop stops.
    if (entreePrinc->flot_donnee->fail())
    {
      if (!entreePrinc->flot_donnee->eof())
      {
        std::cout << "\n erreur de lecture inconnue  ";
        ErreurLectureExpression(entreePrinc, "** erreur2 des parametres d'une courbe expression litterale**");
      }
      entreePrinc->NouvelleDonneeSansInf();
      mot.clear();
      *(entreePrinc->flot_donnee) >> mot;
    }
    // The whole rest of the line is the expression, blanks included, so no other keyword can
    // follow it on the same line.
    if (mot == "fct=")
      std::getline(*(entreePrinc->flot_donnee), expression_fonction);
    else if (Est_relatif_a_lecture_variable(mot))
    {
      // The word is examined again after this call because it can come back changed, holding the
      // word on which the declarations stopped.
      Lecture_variables(mot, entreePrinc);
      // the declarations ended on another end keyword than this kind's own (a typo)
      if (mot != FIN_EXPRESSION && mot.find("fin_parametres_fonction_") != std::string::npos)
        Mot_inconnu(entreePrinc, mot, TAG_EXPRESSION);
    }
    else if (mot == "permet_affichage_")
      permet_affichage = Lit_entier(entreePrinc, mot, TAG_EXPRESSION);
    else if (mot == "Tenseur_base_ad_hoc_")
      absolue = Lit_entier(entreePrinc, mot, TAG_EXPRESSION);
    else if (mot != FIN_EXPRESSION)
      Mot_inconnu(entreePrinc, mot, TAG_EXPRESSION);
  }
  // The initial mark is still there, so no fct= was met before the end keyword.
  if (expression_fonction == AUCUNE_EXPRESSION)
  {
    std::cout << "\n erreur en lecture de l'expression litterale de la fonction f(x) , l'expression est absente "
              << " ou il y a une erreur de syntaxe ";
    ErreurLectureExpression(entreePrinc, TAG_EXPRESSION);
  }
  if (permet_affichage > 6)
    std::cout << "\n expression de la fonction: " << expression_fonction;
  // The number of variables is final once all declarations are read, so the cells are sized here
  // and bound just after.
  tab_fVal.Change_taille(NbVariable());
  Init_fonction_analytique();
  Construction_index_conteneurs_evoluees();
  if (permet_affichage > 6)
    std::cout << "\n == >>> lecture donnees particuliere de la fct:  " << nom_ref << ") " << " operations finales: ";
  Definition_depend_M();
  Definition_depend_temps();
  Affichage_variables();
}

// ------------------------------------------------------------------ display

void Fonction_expression_litterale_nD::Affiche(int niveau) const
{
  std::cout << " Fonction_expression_litterale_nD " << nom_ref << "  \n arguments= " << nom_variables
            << "  \n variables_globales_en_enumere= " << "taille " << enu_variables_globale.Taille() << "  ";
  for (int i = 1; i <= enu_variables_globale.Taille(); ++i)
    std::cout << Nom_GrandeurGlobale(enu_variables_globale(i)) << " ";
  std::cout << "  \n variables_globales_en_string= " << "taille " << nom_variables_globales.Taille() << "  ";
  for (int i = 1; i <= nom_variables_globales.Taille(); ++i)
    std::cout << nom_variables_globales(i) << " ";
  std::cout << "\n taille vecteur de retour: " << NbComposante() << "\n f(x)= " << expression_fonction << " ";
  Affiche_interne(niveau);
  // The last arguments and results are shown from level 1 on. The evaluation methods call with
  // level 0 when they report an error of dimensions.
  if (niveau > 0)
  {
    std::cout << "\n derniers parametres d'appel: ";
    for (int k = 1; k <= tab_fVal.Taille(); ++k)
      std::cout << " para(" << k << ")= " << tab_fVal(k);
    std::cout << "\n dernieres valeurs de retour de la fonction: " << tab_ret;
  }
  std::cout << "\n ----- fin fonction Fonction_expression_litterale_nD ----- ";
}

// ------------------------------------------------------------------ restart record

void Fonction_expression_litterale_nD::Ecriture_base_info(std::ostream& sort, int cas)
{
  if (cas != 1)
    return;
  // The reader skips the first word and checks the second, so both must stay in this order.
  sort << "\n <FONCTION_EXPRESSION_LITTERALE_nD>  " << " Fonction_expression_litterale_nD ";
  Ecrit_base_info(sort, cas);
  // The expression ends its line and the closing tag starts another, because the expression is
  // read back up to the end of the line.
  sort << "\n taille vecteur de retour: " << NbComposante() << "\n f(x)= " << expression_fonction << " "
       << "\n </FONCTION_EXPRESSION_LITTERALE_nD> \n";
}

void Fonction_expression_litterale_nD::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  std::string mot;
  // The opening tag is read and dropped, the second word is kept for the test.
  ent >> mot >> mot;
  KV_VERIF(mot == "Fonction_expression_litterale_nD",
           "\n erreur dans la vérification du type de courbe lue "
               << "\n Fonction_expression_litterale_nD::Lecture_base_info(... ");
  Lect_base_info(ent, cas);
  int n = 0;
  // Skips "taille vecteur de retour:", the size and "f(x)=". The size read is not used further:
  // the trial evaluation made at binding gives the number of results.
  ent >> mot >> mot >> mot >> mot >> n >> mot;
  std::getline(ent, expression_fonction);
  // the blanks the writer puts around the expression are not part of it
  if (!expression_fonction.empty() && expression_fonction.front() == ' ')
    expression_fonction.erase(0, 1);
  // One blank at most is removed on each side: " x+1 " becomes "x+1". An empty expression is
  // written as two blanks and becomes empty again.
  if (!expression_fonction.empty() && expression_fonction.back() == ' ')
    expression_fonction.pop_back();
  ent >> mot;
  // A failed read leaves the stream failed, so this test after the closing tag covers the whole
  // record, before the cells are sized from it.
  KV_VERIF(!ent.fail(),
           "\n erreur en lecture de la fonction " << nom_ref
               << " dans le fichier de reprise: une valeur est illisible ou absente "
               << "\n Fonction_expression_litterale_nD::Lecture_base_info(... " << std::endl);
  tab_fVal.Change_taille(NbVariable());
  // Addresses cannot be stored in a record, so the binding is rebuilt from the names and the
  // expression just read.
  Init_fonction_analytique();
  Definition_depend_M();
  Definition_depend_temps();
  Construction_index_conteneurs_evoluees();
  Affichage_variables();
}

void Fonction_expression_litterale_nD::SchemaXML_Fonctions_nD(std::ostream&, Enum_IO_XML) {}

// ------------------------------------------------------------------ command template

void Fonction_expression_litterale_nD::Info_commande_Fonctions_nD(UtilLecture& entreePrinc)
{
  std::cout << "\n cas de la fonction Fonction_expression_litterale_nD : "
            << " \ndefinition standart (rep o) ou documentation exhaustive (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(false, "o");
  std::ostream* s = entreePrinc.Commande_pointInfo();
  // Without an output stream no template is written.
  if (s == nullptr)
    return;
  *s << "\n# .......  fonction litterale nD ........";
  // The short form leaves out the explanations but keeps the example. In that example i = 1, j =
  // 500 gives -50, and i = 3, j = 1500 gives -10.
  const bool court = (rep == "o" || rep == "O" || rep == "0");
  if (!court)
    *s << "\n#  les variables de la fonction se declarent soit une par une, chacune apres le mot cle un_argument= "
       << "\n#  (plusieurs declarations possibles sur une ligne), soit en liste sur une seule ligne "
       << "\n#  entre les mots cles deb_list_var_ et fin_list_var_ "
       << "\n#  une variable peut etre locale (fournie a l'appel) ou une grandeur globale (ex: temps_courant) "
       << "\n#  l'expression se donne sur une ligne qui commence par fct= , elle peut etre coupee en plusieurs "
       << "\n#  lignes a l'aide du caractere \\ en fin de ligne "
       << "\n#  le mot cle de fin fin_parametres_fonction_expression_litterale_ est seul sur sa ligne ";
  *s << "\n# exemple de definition d'une fonction Fonction_expression_litterale_nD"
     << " ( f(i,j) = une expression de i et j|" << "\n exemple_fonct_litt_nD  FONCTION_EXPRESSION_LITTERALE_nD "
     << "\n   un_argument= i un_argument= j   "
     << "\n   fct=  (i < 2) ? ((j < 1000) ? -50. : 0. ): ((j < 2000) ? -10. : 0. ) "
     << "\n   fin_parametres_fonction_expression_litterale_  ";
  if (!court)
    *s << "\n#  Tenseur_base_ad_hoc_ <entier> : 0 (valeur par defaut) les tenseurs sont exprimes dans une base "
       << "\n#     ad hoc orthonormee, 1 dans la base globale orthonormee "
       << "\n#  permet_affichage_ <entier> : niveau d'affichage de la fonction, de 0 a 10, a donner avant le mot "
       << "\n#     cle de fin ";
  *s << std::endl;
}
