/*
 * Evaluates a curve given as a text formula in x, using muParser for the values and central
 * differences for the derivatives. The parser reads x through the address of x_courant, so F
 * stores the abscissa there before each evaluation. MiseEnPlace ties formula, variable and parser
 * together, and has to run again whenever the expression or the parser object changes;
 * construction by copy, assignment and both ways of reading end with it or rely on it. Parser
 * errors during an evaluation are turned into ErrCalculCourbe1D, while an error in the formula
 * itself is reported as soon as it is set up.
 */
#include "functions/courbes/Courbe_expression_litterale_1D.h"

#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <limits>

#include <muParser.h>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "functions/courbes/ErrCalculCourbe1D.h"

namespace {
// Ends the parameter list, either as a word of its own or on the record of the expression, where
// LitExpression looks for it.
const char* const FIN = "fin_parametres_courbe_expression_litterale_";
const char* const TAG = "**Courbe_expression_litterale_1D::LectureDonneesParticulieres**";

// Prints the parser's diagnostic block.
void Diagnostic(const mu::ParserError& e)
{
  std::cout << "\n Message:  " << e.GetMsg() << "\n"
            << "Formula:  " << e.GetExpr() << "\n"
            << "Token:    " << e.GetToken() << "\n"
            << "Position: " << e.GetPos() << "\n"
            << "Errc:     " << e.GetCode() << "\n"
            << std::endl;
}

}  // namespace

// Starts without a formula: the parser exists but holds no expression until one is read. The
// default relative step, epsilon to the power 1/5, is about 7.4e-4 for a double.
Courbe_expression_litterale_1D::Courbe_expression_litterale_1D(std::string nom)
    : Courbe1D(std::move(nom), COURBE_EXPRESSION_LITTERALE_1D), a(-ConstMath::tresgrand),
      b(ConstMath::tresgrand), expression(), p(new mu::Parser()), x_courant(0.),
      delta_xSur_x(std::pow(std::numeric_limits<double>::epsilon(), 0.2))
{
}

// The parser is built anew rather than copied: a copied one would keep its variable x bound to the
// address of Co.x_courant, and the new curve would then be evaluated at the other's abscissa.
Courbe_expression_litterale_1D::Courbe_expression_litterale_1D(const Courbe_expression_litterale_1D& Co)
    : Courbe1D(Co), a(Co.a), b(Co.b), expression(Co.expression), p(new mu::Parser()), x_courant(Co.x_courant),
      delta_xSur_x(Co.delta_xSur_x)
{
  MiseEnPlace(nullptr);
}

namespace {
// Checks the kind before the static_cast. As it runs while the argument of the delegated
// constructor is formed, no member is copied from a curve of another kind.
const Courbe_expression_litterale_1D& VerifExpr(const Courbe1D& Co)
{
  KV_VERIF(Co.Type_courbe() == COURBE_EXPRESSION_LITTERALE_1D,
           "\n erreur dans le constructeur de copie pour une courbe Courbe_expression_litterale_1D "
           << " à partir d'une instance générale "
           << "\n Courbe_expression_litterale_1D::Courbe_expression_litterale_1D(const Courbe1D& Co) ");
  return static_cast<const Courbe_expression_litterale_1D&>(Co);
}
}  // namespace

Courbe_expression_litterale_1D::Courbe_expression_litterale_1D(const Courbe1D& Co)
    : Courbe_expression_litterale_1D(VerifExpr(Co))
{
  x_courant = 0.;
}

Courbe_expression_litterale_1D& Courbe_expression_litterale_1D::operator=(const Courbe_expression_litterale_1D& Co)
{
  if (this != &Co)
  {
    Courbe1D::operator=(Co);
    a = Co.a;
    b = Co.b;
    expression = Co.expression;
    x_courant = Co.x_courant;
    delta_xSur_x = Co.delta_xSur_x;
    // A fresh parser is needed even though one exists: if the copied expression is empty,
    // MiseEnPlace returns at once and the old formula would otherwise stay in place.
    p.reset(new mu::Parser());
    MiseEnPlace(nullptr);
  }
  return *this;
}

Courbe_expression_litterale_1D::~Courbe_expression_litterale_1D() = default;

// Gives the parser its formula and binds x to this object's x_courant, then evaluates once as a
// test. With a reader, an error is reported through ErreurLecture with the position in the input;
// without one, as in a copy or a restart, the program goes straight to Sortie.
void Courbe_expression_litterale_1D::MiseEnPlace(UtilLecture* entreePrinc)
{
  if (expression.empty())
    return;  // nothing read yet: the parser stays empty
  try
  {
    p->SetExpr(expression);
    p->DefineVar("x", &x_courant);
    // muparser parses at the first evaluation: a syntax error is found here, not at the
    // first use of the curve
    p->Eval();
  }
  catch (mu::ParserError& e)
  {
    std::cout << "\n ** erreur dans la definition de l'expression de la courbe " << nom_ref << " : " << expression;
    Diagnostic(e);
    if (entreePrinc != nullptr)
      ErreurLecture(entreePrinc, TAG);
    Sortie(1);
  }
}

// Step of the differences: relative to x for large abscissas, never below delta_xSur_x near zero,
// so that 1/h stays finite. With delta_xSur_x 0.01, x = 50 gives 0.5, while x = 0.2 gives 0.002,
// raised to 0.01.
double Courbe_expression_litterale_1D::Pas(double x) const
{
  const double h = std::fabs(delta_xSur_x * x);
  return (h > delta_xSur_x) ? h : delta_xSur_x;
}

// Storing c is what passes the abscissa to the parser, so the assignment has to precede Eval. Each
// call overwrites x_courant, hence evaluations of one curve must not overlap.
double Courbe_expression_litterale_1D::F(double c)
{
  x_courant = c;
  return p->Eval();
}

namespace {
// Prints the formula, the abscissa as the caller gave it and the parser's details, then changes
// the exception type, so that callers need not know muParser. Being noreturn, it lets the catch
// blocks below end without a return value.
[[noreturn]] void ErreurEval(const char* titre, const std::string& expression, double x, const mu::ParserError& e)
{
  std::cout << titre << expression << " x= " << x;
  Diagnostic(e);
  throw ErrCalculCourbe1D();
}
const char* const T_VAL = "\n ** erreur dans l'appel de la fonction ";
const char* const T_VALDER = "\n ** erreur dans l'appel de la fonction et derivee ";
const char* const T_DER = "\n ** erreur dans l'appel de derivee de la fonction  ";
const char* const T_VD12 = "\n ** erreur dans l'appel de la fonction et derivee et derivee seconde ";
const char* const T_DS = "\n ** erreur dans l'appel de la derivee seconde de la fonction ";
}  // namespace

// The abscissa goes through Borne first; as the command template states, x < a gives f(a) and x >
// b gives f(b).
double Courbe_expression_litterale_1D::Valeur(double x)
{
  try
  {
    return F(Borne(x));
  }
  catch (mu::ParserError& e)
  {
    ErreurEval(T_VAL, expression, x, e);
  }
}

Courbe1D::ValDer Courbe_expression_litterale_1D::Valeur_Et_derivee(double x)
{
  try
  {
    const double c = Borne(x), h = Pas(x);
    const double f0 = F(c), fp = F(c + h), fm = F(c - h);
    // Central difference (f(c+h) - f(c-h)) / 2h. For x^2 at c = 3 with h = 0.01 it is (9.0601 -
    // 8.9401) * 0.5 * 100 = 6. The points c - h and c + h are not held in [a, b], so the formula
    // must also be defined one step beyond the bounds.
    return {f0, (fp - fm) * 0.5 * (1. / h)};
  }
  catch (mu::ParserError& e)
  {
    ErreurEval(T_VALDER, expression, x, e);
  }
}

// Same difference as in Valeur_Et_derivee, without the evaluation at c, which the slope does not
// need.
double Courbe_expression_litterale_1D::Derivee(double x)
{
  try
  {
    const double c = Borne(x), h = Pas(x);
    const double fp = F(c + h), fm = F(c - h);
    return (fp - fm) * 0.5 * (1. / h);
  }
  catch (mu::ParserError& e)
  {
    ErreurEval(T_DER, expression, x, e);
  }
}

Courbe1D::ValDer2 Courbe_expression_litterale_1D::Valeur_Et_der12(double x)
{
  try
  {
    const double c = Borne(x), h = Pas(x);
    const double f0 = F(c), fp = F(c + h), fm = F(c - h);
    // The three values serve both derivatives. For x^2 at c = 3 with h = 0.01, the second is
    // (9.0601 - 18 + 8.9401) * 100 * 100 = 2. The numerator is a small difference of close
    // numbers, so a very small step loses digits here sooner than in the slope.
    return {f0, (fp - fm) * 0.5 * (1. / h), (fp - 2. * f0 + fm) * (1. / h) * (1. / h)};
  }
  catch (mu::ParserError& e)
  {
    ErreurEval(T_VD12, expression, x, e);
  }
}

double Courbe_expression_litterale_1D::Der_sec(double x)
{
  try
  {
    const double c = Borne(x), h = Pas(x);
    const double f0 = F(c), fp = F(c + h), fm = F(c - h);
    // The value at c is needed here too, as the middle point of the second difference, though it
    // is not returned.
    return (fp - 2. * f0 + fm) * (1. / h) * (1. / h);
  }
  catch (mu::ParserError& e)
  {
    ErreurEval(T_DS, expression, x, e);
  }
}

Courbe1D::ValStricte Courbe_expression_litterale_1D::Valeur_stricte(double x)
{
  try
  {
    // The flag tests the x received, not the bounded abscissa. With a = 0, b = 1 and x = 2, the
    // value is that at the bound and the flag is false; both bounds count as inside.
    return {F(Borne(x)), a <= x && x <= b};
  }
  catch (mu::ParserError& e)
  {
    ErreurEval(T_VAL, expression, x, e);
  }
}

Courbe1D::ValDerStricte Courbe_expression_litterale_1D::Valeur_Et_derivee_stricte(double x)
{
  try
  {
    const double c = Borne(x), h = Pas(x);
    const double f0 = F(c), fp = F(c + h), fm = F(c - h);
    // The domain flag concerns x alone; the points c - h and c + h of the difference do not affect
    // it.
    return {f0, (fp - fm) * 0.5 * (1. / h), a <= x && x <= b};
  }
  catch (mu::ParserError& e)
  {
    ErreurEval(T_VALDER, expression, x, e);
  }
}

bool Courbe_expression_litterale_1D::Complet_courbe() const { return Complet_var(); }

void Courbe_expression_litterale_1D::Affiche() const
{
  std::cout << "\n Courbe_expression_litterale_1D: nom_ref= " << nom_ref << " "
            << "\n a=" << a << " b= " << b << " " << " f(x)= " << expression << " delta_xSur_x= " << delta_xSur_x
            << " ";
}

// Reads the parameters in whatever order they come, over as many records as needed, until the end
// keyword. The placeholder text set at the start marks a formula not yet given and is tested after
// the loop, so a, b and the step are optional but f(x)= is not.
void Courbe_expression_litterale_1D::LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc)
{
  expression = "aucune_expression";
  LectureNom(nom, entreePrinc);
  entreePrinc->Fin_enregistrement("le type " + Nom_Courbe1D(typeCourbe) + " de " + Designation());
  entreePrinc->NouvelleDonneeSansInf();
  // the parameters, word by word up to the end keyword (a word of its own); the stream is
  // left after it, what follows on its record is the caller's
  ParametresExpressionSansMotCle(entreePrinc);
  bool fini = false;
  while (!fini)
  {
    std::string mot;
    // Extraction fails once the words of the current record are used up; the next record is then
    // loaded and the loop goes on, since only the end keyword stops it.
    if (!(*(entreePrinc->flot_donnee) >> mot))
    {
      entreePrinc->NouvelleDonneeSansInf();
      ParametresExpressionSansMotCle(entreePrinc);
      continue;
    }
    if (mot == "a=")
      a = LitReel(entreePrinc, "a=", TAG);
    else if (mot == "b=")
      b = LitReel(entreePrinc, "b=", TAG);
    else if (mot == "delta_xSur_x=")
    {
      delta_xSur_x = LitReel(entreePrinc, "delta_xSur_x=", TAG);
      // The step divides the differences in the derivatives, so zero, negative and vanishingly
      // small values are refused.
      if (delta_xSur_x < ConstMath::trespetit)
      {
        std::cout << "\n erreur en lecture du coefficient delta_xSur_x , on attendait une valeur positive"
                  << " superieur a : " << ConstMath::trespetit << "et on a lue : " << delta_xSur_x;
        ErreurLecture(entreePrinc, TAG);
      }
    }
    else if (mot == "f(x)=")
    {
      // the rest of the record; the end keyword on it closes the expression
      expression = LitExpression(entreePrinc, FIN, fini);
      // An empty text is turned back into the placeholder, so that a bare f(x)= is caught by the
      // same test as a missing one. Left empty, it would make MiseEnPlace return without setting
      // up the parser.
      if (expression.empty())
        expression = "aucune_expression";
    }
    else if (mot == FIN)
      fini = true;
    else
    {
      std::cout << "\n erreur en lecture : le mot \"" << mot << "\" est en trop apres les parametres lus avant lui, "
                << "il n'est ni un parametre ni " << FIN << ", fichier " << entreePrinc->Nom_fichier_courant()
                << " ligne " << entreePrinc->Numero_ligne_courante() << std::endl;
      ErreurLecture(entreePrinc, TAG);
    }
  }
  if (expression == "aucune_expression")
  {
    std::cout << "\n erreur en lecture de l'expression litterale de la fonction f(x) , l'expression est absente "
              << " ou il y a une erreur de syntaxe ";
    ErreurLecture(entreePrinc, TAG);
  }
  // Comes last, once the formula is known to be present; passing the reader lets a syntax error be
  // reported as an input error.
  MiseEnPlace(entreePrinc);
}

// The expression is written as plain text without a closing mark of its own. The label
// delta_xSur_x= right after it tells Lecture_base_info where it ends, so the two must stay next to
// each other and on one line.
void Courbe_expression_litterale_1D::Ecriture_base_info(std::ostream& sort, int cas)
{
  if (cas != 1)
    return;
  sort << std::setprecision(ParaGlob::NbdigdoCA()) << " Courbe_expression_litterale_1D "
       << "  a= " << a << " b= " << b << " f(x)= " << expression << " delta_xSur_x= " << delta_xSur_x << " ";
}

void Courbe_expression_litterale_1D::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "Courbe_expression_litterale_1D",
           "\n erreur dans la vérification du type de courbe lue "
           << "\n Courbe_expression_litterale_1D::Lecture_base_info(... ");
  // The labels a=, b= and f(x)= are read into mot only to step over them; the values are
  // recognised by their order in the record.
  ent >> mot >> a >> mot >> b >> mot;
  const std::string qui = "\n Courbe_expression_litterale_1D::Lecture_base_info(... ";
  VerifLectureBI(ent, qui);
  // the expression runs up to the label of the step, on the same line
  const std::string label = "delta_xSur_x=";
  std::string texte;
  char c;
  // Reads one character at a time, because the formula may contain blanks and the stream must stop
  // just after the label, in front of the step. From " x^2+1 delta_xSur_x= 0.01" the loop gathers
  // 20 characters; removing the 13 of the label leaves " x^2+1 " for SansBlancs.
  while (ent.get(c) && c != '\n')
  {
    texte += c;
    if (texte.size() >= label.size() && texte.compare(texte.size() - label.size(), label.size(), label) == 0)
      break;
  }
  // The loop also ends on a newline or at the end of the stream, so the label is tested again
  // before its length is subtracted.
  KV_VERIF(texte.size() >= label.size() && texte.compare(texte.size() - label.size(), label.size(), label) == 0,
           "\n erreur en lecture de l'expression de la courbe, l'etiquette delta_xSur_x= est absente "
           << "\n Courbe_expression_litterale_1D::Lecture_base_info(... ");
  expression = SansBlancs(texte.substr(0, texte.size() - label.size()));
  ent >> delta_xSur_x;
  VerifLectureBI(ent, qui);
  // The curve may already hold a formula from an earlier reading; a new parser drops it before the
  // restored one is set up.
  p.reset(new mu::Parser());
  MiseEnPlace(nullptr);
}

// Writes the command template, with the default step computed by the same formula as in the
// constructor, so a change to one calls for the same change in the other.
void Courbe_expression_litterale_1D::Info_commande_Courbes1D(UtilLecture& entreePrinc)
{
  std::ostream* s = SortieInfo(entreePrinc);
  if (s == nullptr)
    return;
  *s << "\n#............................................"
     << "\n# exemple de definition d'une courbe Courbe_expression_litterale_1D ( f(x) = une expression de x   |"
     << "\n#    les parametres (tous optionnels) de la courbe sont (ordre a respecter) :  "
     << "\n#     . une limite inferieur pour x, ex: a= -1 , par defaut= -l'infini "
     << "\n#     . une limite superieur pour x, ex: b= 4  , par defaut= +l'infini "
     << "\n#     . un delta_x/x qui est utilise pour le calcul des derivees:  "
     << "\n#            ex: delta_xSur_x= 0.01 "
     << "\n#       par defaut c'est : (std::numeric_limits<double>::epsilon() ^ (1/5)) "
     << "\n#       et a chaque calcul de derivee on utilise un delta x qui vaut: "
     << "\n#  max (|x * (std::numeric_limits<double>::epsilon() ^ (1/5))|,(std::numeric_limits<double>::epsilon() ^ (1/5))| "
     << "\n#    avec std::numeric_limits<double>::epsilon() ^ (1/5)= "
     << std::pow(std::numeric_limits<double>::epsilon(), 0.2) << "\n#      exemple complet "
     << "\n courbe_monte   COURBE_EXPRESSION_LITTERALE_1D  # nom de la courbe puis le type de la courbe "
     << "\n      # def des coeff de la courbe= mini et maxi de x "
     << "\n      # pour x < a => f=f(a), pour x>b => f=f(b)"
     << "\n      # a et b sont facultatif, par defaut = -l'infini et + l'infini "
     << "\n      a= 0. b= 1. f(x)= (x^2+3.)/cos(x)+log((1.+x)/(1.+x^3))*23.-8.  "
     << "\n   fin_parametres_courbe_expression_litterale_  " << std::endl;
}

void Courbe_expression_litterale_1D::SchemaXML_Courbes1D(std::ostream&, Enum_IO_XML) {}
