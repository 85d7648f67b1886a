/*
 * Evaluates a curve from three user-supplied formulas, f, f' and f'', each compiled by its own
 * muParser object. The texts arrive through the command reader or through the saved state, and
 * both paths finish in MiseEnPlace, which builds the parsers and ties each to a member variable
 * standing for x. An evaluation then clamps x to [a, b], writes it to the variables of the
 * formulas it needs and runs those parsers. The derivative formulas are taken as given; nothing
 * here compares them with f. Since evaluating writes to members, one object must not be evaluated
 * from two threads at the same time.
 */
#include "functions/courbes/Courbe_expression_litterale_avec_derivees_1D.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include <muParser.h>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "functions/courbes/ErrCalculCourbe1D.h"

using Courbe_elad = Courbe_expression_litterale_avec_derivees_1D;

namespace {
// Closes the parameter block, either as a word of its own or at the end of an expression's record,
// which is why LitExpression receives it too. Info_commande_Courbes1D spells the keyword out in
// its example, so both places must change together.
const char* const FIN_ELAD = "fin_parametres_courbe_expression_litterale_";
const char* const TAG_ELAD = "**Courbe_expression_litterale_avec_derivees_1D::LectureDonneesParticulieres**";

// The Formula line matters most here: the callers' own messages print the text of f even when f'
// or f'' failed, and GetExpr tells which of the three raised the error.
void Diagnostic_elad(const mu::ParserError& e)
{
  std::cout << "\n Message:  " << e.GetMsg() << "\n"
            << "Formula:  " << e.GetExpr() << "\n"
            << "Token:    " << e.GetToken() << "\n"
            << "Position: " << e.GetPos() << "\n"
            << "Errc:     " << e.GetCode() << "\n"
            << std::endl;
}

const char* const T_VAL_ELAD = "\n ** erreur dans l'appel de la fonction ";
const char* const T_VALDER_ELAD = "\n ** erreur dans l'appel de la fonction et derivee ";
const char* const T_DER_ELAD = "\n ** erreur dans l'appel de derivee de la fonction  ";
const char* const T_VD12_ELAD = "\n ** erreur dans l'appel de la fonction et derivee et derivee seconde ";
const char* const T_DS_ELAD = "\n ** erreur dans l'appel de la derivee seconde de la fonction ";
}  // namespace

// The empty expression_f is what marks a curve with nothing read yet: MiseEnPlace tests that text
// alone, so the single blanks in the two derivative texts are not looked at until f is present.
Courbe_elad::Courbe_expression_litterale_avec_derivees_1D(std::string nom)
    : Courbe1D(std::move(nom), COURBE_EXPRESSION_LITTERALE_AVEC_DERIVEE_1D), a(-ConstMath::tresgrand),
      b(ConstMath::tresgrand), expression_f(), p_f(new mu::Parser()), x_f(0.), expression_fp(" "),
      p_fp(new mu::Parser()), x_fp(0.), expression_fpp(" "), p_fpp(new mu::Parser()), x_fpp(0.)
{
}

// The parsers are left out of the list and stay null until MiseEnPlace creates them. They cannot
// be taken from Co, because its parsers hold the addresses of Co's own variables.
Courbe_elad::Courbe_expression_litterale_avec_derivees_1D(const Courbe_elad& Co)
    : Courbe1D(Co), a(Co.a), b(Co.b), expression_f(Co.expression_f), x_f(Co.x_f), expression_fp(Co.expression_fp),
      x_fp(Co.x_fp), expression_fpp(Co.expression_fpp), x_fpp(Co.x_fpp)
{
  // Runs last because it reads the three texts and evaluates at the copied x_f, x_fp and x_fpp.
  MiseEnPlace(nullptr);
}

namespace {
// Exists so that the kind is checked before the cast, inside the argument of the delegating
// constructor below; the real copying is then left to the ordinary copy constructor.
const Courbe_elad& VerifExprD(const Courbe1D& Co)
{
  KV_VERIF(Co.Type_courbe() == COURBE_EXPRESSION_LITTERALE_AVEC_DERIVEE_1D,
           "\n erreur dans le constructeur de copie pour une courbe Courbe_expression_litterale_avec_derivees_1D "
           << " à partir d'une instance générale "
           << "\n Courbe_expression_litterale_avec_derivees_1D::Courbe_expression_litterale_avec_derivees_1D(const "
              "Courbe1D& Co) ");
  return static_cast<const Courbe_elad&>(Co);
}
}  // namespace

Courbe_elad::Courbe_expression_litterale_avec_derivees_1D(const Courbe1D& Co) : Courbe_elad(VerifExprD(Co)) {}

Courbe_elad& Courbe_elad::operator=(const Courbe_elad& Co)
{
  // On self-assignment nothing needs rebuilding, so the existing parsers are kept.
  if (this != &Co)
  {
    Courbe1D::operator=(Co);
    a = Co.a;
    b = Co.b;
    expression_f = Co.expression_f;
    expression_fp = Co.expression_fp;
    expression_fpp = Co.expression_fpp;
    x_f = Co.x_f;
    x_fp = Co.x_fp;
    x_fpp = Co.x_fpp;
    // The old parsers still hold the former texts, so they are replaced once the new data is in
    // place.
    MiseEnPlace(nullptr);
  }
  return *this;
}

// Defined here, where muParser.h is included: the header only forward-declares mu::Parser, and
// unique_ptr needs the complete type to delete it.
Courbe_elad::~Courbe_expression_litterale_avec_derivees_1D() = default;

// Shared last step of copying, assigning, reading commands and restoring a saved state. It starts
// from new parsers each time, so no earlier text or variable binding survives.
void Courbe_elad::MiseEnPlace(UtilLecture* entreePrinc)
{
  p_f.reset(new mu::Parser());
  p_fp.reset(new mu::Parser());
  p_fpp.reset(new mu::Parser());
  if (expression_f.empty())
    return;  // nothing read yet
  try
  {
    p_f->SetExpr(expression_f);
    // The parser stores the address of x_f, not its value. Later evaluations therefore just write
    // x_f and call Eval, without parsing again, and the member must stay at the same address for
    // as long as the parser lives.
    p_f->DefineVar("x", &x_f);
    p_fp->SetExpr(expression_fp);
    p_fp->DefineVar("x", &x_fp);
    p_fpp->SetExpr(expression_fpp);
    p_fpp->DefineVar("x", &x_fpp);
    // muparser parses at the first evaluation: syntax errors are found here
    p_f->Eval();
    // The results are dropped, since these calls serve to trigger parsing. Each formula is
    // evaluated at whatever its variable holds now, which is 0 for a newly built curve and the
    // source's last point after a copy.
    p_fp->Eval();
    p_fpp->Eval();
  }
  catch (mu::ParserError& e)
  {
    std::cout << "\n ** erreur dans la definition des expressions de la courbe " << nom_ref << " : "
              << expression_f;
    Diagnostic_elad(e);
    // With a reader, the failure is reported as an input error. A copy or a restored state passes
    // null, has no input record to point to, and ends through Sortie.
    if (entreePrinc != nullptr)
      ErreurLecture(entreePrinc, TAG_ELAD);
    Sortie(1);
  }
}

// A null pointer means that the quantity was not computed and is left out of the line. The callers
// test permet_affichage themselves and pass the x they were asked for, not the clamped one.
void Courbe_elad::Trace(const char* entete, double x, const double* v, const double* d, const double* s,
                        const bool* dedans) const
{
  std::cout << entete << nom_ref << " x= " << x;
  if (v != nullptr)
    std::cout << " valeur= " << *v;
  if (d != nullptr)
    std::cout << " derivee= " << *d;
  if (s != nullptr)
    std::cout << " der_sec= " << *s;
  if (dedans != nullptr)
    std::cout << " dedans domaine de def: " << (*dedans ? 1 : 0);
  std::cout << std::flush;
}

double Courbe_elad::Valeur(double x)
{
  try
  {
    // With a= 0 and b= 1, a call at x= 3 stores 1 in x_f and returns f(1), while the trace and the
    // error message still show 3.
    x_f = Borne(x);
    const double v = p_f->Eval();
    if (permet_affichage > 2)
      Trace("\n retour courbe ", x, &v, nullptr, nullptr, nullptr);
    return v;
  }
  catch (mu::ParserError& e)
  {
    std::cout << T_VAL_ELAD << expression_f << " x= " << x;
    Diagnostic_elad(e);
    // The muParser exception goes no further than this handler: callers of the evaluation methods
    // see ErrCalculCourbe1D, after the details have been printed.
    throw ErrCalculCourbe1D();
  }
}

Courbe1D::ValDer Courbe_elad::Valeur_Et_derivee(double x)
{
  try
  {
    // The two formulas have separate variables, so both must receive the clamped point before
    // either parser runs; otherwise f' would be taken at the point of an earlier call.
    x_fp = x_f = Borne(x);
    const double v = p_f->Eval(), d = p_fp->Eval();
    if (permet_affichage > 2)
      Trace("\n retour courbe ", x, &v, &d, nullptr, nullptr);
    return {v, d};
  }
  catch (mu::ParserError& e)
  {
    std::cout << T_VALDER_ELAD << expression_f << " x= " << x;
    Diagnostic_elad(e);
    throw ErrCalculCourbe1D();
  }
}

double Courbe_elad::Derivee(double x)
{
  try
  {
    // Outside [a, b] this gives the slope at the nearest bound, not 0: with b= 1, a call at x= 3
    // returns f'(1). f itself is not evaluated and x_f keeps its old value.
    x_fp = Borne(x);
    const double d = p_fp->Eval();
    if (permet_affichage > 2)
      Trace("\n retour courbe ", x, nullptr, &d, nullptr, nullptr);
    return d;
  }
  catch (mu::ParserError& e)
  {
    std::cout << T_DER_ELAD << expression_f << " x= " << x;
    Diagnostic_elad(e);
    throw ErrCalculCourbe1D();
  }
}

Courbe1D::ValDer2 Courbe_elad::Valeur_Et_der12(double x)
{
  try
  {
    x_fpp = x_fp = x_f = Borne(x);
    const double v = p_f->Eval(), d = p_fp->Eval(), s = p_fpp->Eval();
    if (permet_affichage > 2)
      Trace("\n retour courbe ", x, &v, &d, &s, nullptr);
    return {v, d, s};
  }
  catch (mu::ParserError& e)
  {
    std::cout << T_VD12_ELAD << expression_f << " x= " << x;
    Diagnostic_elad(e);
    throw ErrCalculCourbe1D();
  }
}

double Courbe_elad::Der_sec(double x)
{
  try
  {
    // Clamped like the other evaluations, so beyond a bound the result is f'' at that bound.
    x_fpp = Borne(x);
    const double s = p_fpp->Eval();
    if (permet_affichage > 2)
      Trace("\n retour courbe ", x, nullptr, nullptr, &s, nullptr);
    return s;
  }
  catch (mu::ParserError& e)
  {
    std::cout << T_DS_ELAD << expression_f << " x= " << x;
    Diagnostic_elad(e);
    throw ErrCalculCourbe1D();
  }
}

Courbe1D::ValStricte Courbe_elad::Valeur_stricte(double x)
{
  try
  {
    x_f = Borne(x);
    const double v = p_f->Eval();
    // Tested on the x received, because x_f has already been clamped. With a= 0 and b= 1, x= 1.5
    // gives f(1) and false, while x= 1 gives f(1) and true, the bounds being part of the domain.
    const bool dedans = a <= x && x <= b;
    if (permet_affichage > 2)
      Trace("\n retour courbe ", x, &v, nullptr, nullptr, &dedans);
    return {v, dedans};
  }
  catch (mu::ParserError& e)
  {
    std::cout << T_VAL_ELAD << expression_f << " x= " << x;
    Diagnostic_elad(e);
    throw ErrCalculCourbe1D();
  }
}

Courbe1D::ValDerStricte Courbe_elad::Valeur_Et_derivee_stricte(double x)
{
  try
  {
    x_fp = x_f = Borne(x);
    const double v = p_f->Eval(), d = p_fp->Eval();
    const bool dedans = a <= x && x <= b;
    if (permet_affichage > 2)
      Trace("\n retour courbe(domaine stricte) ", x, &v, &d, nullptr, nullptr);
    return {v, d, dedans};
  }
  catch (mu::ParserError& e)
  {
    std::cout << T_VALDER_ELAD << expression_f << " x= " << x;
    Diagnostic_elad(e);
    throw ErrCalculCourbe1D();
  }
}

bool Courbe_elad::Complet_courbe() const { return Complet_var(); }

void Courbe_elad::Affiche() const
{
  std::cout << "\n Courbe_expression_litterale_avec_derivees_1D: nom_ref= " << nom_ref << " "
            << "\n a=" << a << " b= " << b << " " << "\n f(x)= " << expression_f << "\n f'(x)= " << expression_fp
            << "\n f\"(x)= " << expression_fpp << " ";
}

void Courbe_elad::LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc)
{
  // This text stands for "not given" until the end of the reading, where any expression still
  // equal to it is refused. The bounds are not reset, so without a= or b= they keep the values
  // they had.
  expression_f = expression_fp = expression_fpp = "aucune_expression";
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
    // Extraction fails once the current record is used up; the next one is then loaded and the
    // loop goes on, which lets the parameters spread over several records in any order.
    if (!(*(entreePrinc->flot_donnee) >> mot))
    {
      entreePrinc->NouvelleDonneeSansInf();
      ParametresExpressionSansMotCle(entreePrinc);
      continue;
    }
    // Set by the three expression keywords alone, so that they share the reading step below; it
    // stays null for the bounds, the display level and the end keyword.
    std::string* cible = nullptr;
    if (mot == "a=")
      a = LitReel(entreePrinc, "a=", TAG_ELAD);
    else if (mot == "b=")
      b = LitReel(entreePrinc, "b=", TAG_ELAD);
    else if (mot == "f(x)=")
      cible = &expression_f;
    else if (mot == "f'(x)=")
      cible = &expression_fp;
    else if (mot == "f\"(x)=")
      cible = &expression_fpp;
    else if (mot == "permet_affichage_")
    {
      if (!LitEntierMot(*(entreePrinc->flot_donnee), permet_affichage))
      {
        std::cout << "\n erreur de lecture inconnue  ";
        ErreurLecture(entreePrinc, "** erreur2 des parametres d'une courbe expression litterale**");
      }
    }
    else if (mot == FIN_ELAD)
      fini = true;
    else
    {
      std::cout << "\n erreur en lecture : le mot \"" << mot << "\" est en trop apres les parametres lus avant lui, "
                << "il n'est ni un parametre ni " << FIN_ELAD << ", fichier " << entreePrinc->Nom_fichier_courant()
                << " ligne " << entreePrinc->Numero_ligne_courante() << std::endl;
      ErreurLecture(entreePrinc, TAG_ELAD);
    }
    if (cible != nullptr)
    {
      // the rest of the record; the end keyword on it closes the expression
      *cible = LitExpression(entreePrinc, FIN_ELAD, fini);
      // A keyword followed by nothing is treated like a missing one, so that the check after the
      // loop catches it. An empty f would otherwise make MiseEnPlace return without setting up any
      // formula.
      if (cible->empty())
        *cible = "aucune_expression";
    }
  }
  const std::string manque[3] = {
      "\n erreur en lecture de l'expression litterale de la fonction f(x) , l'expression est absente ",
      "\n erreur en lecture de l'expression litterale de la derivee  f'(x) , l'expression est absente ",
      "\n erreur en lecture de l'expression litterale de la derivee seconde f\"(x) , l'expression est absente "};
  // Same order as the messages in manque, since one index k serves both arrays.
  const std::string* textes[3] = {&expression_f, &expression_fp, &expression_fpp};
  for (int k = 0; k < 3; ++k)
    if (*textes[k] == "aucune_expression")
    {
      std::cout << manque[k] << " ou il y a une erreur de syntaxe ";
      ErreurLecture(entreePrinc, TAG_ELAD);
    }
  // Comes after the check for missing texts, so the marker word never reaches the parser as a
  // formula.
  MiseEnPlace(entreePrinc);
}

void Courbe_elad::Ecriture_base_info(std::ostream& sort, int cas)
{
  if (cas != 1)
    return;
  // each text ends its line: the reader takes the rest of the line
  sort << std::setprecision(ParaGlob::NbdigdoCA()) << " Courbe_expression_litterale_avec_derivees_1D "
       << "  a= " << a << " b= " << b << "\n f(x)= " << expression_f << "\n f'(x)= " << expression_fp
       << "\n f\"(x)= " << expression_fpp << " \n";
}

void Courbe_elad::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "Courbe_expression_litterale_avec_derivees_1D",
           "\n erreur dans la vérification du type de courbe lue "
           << "\n Courbe_expression_litterale_avec_derivees_1D::Lecture_base_info(... ");
  // The labels are read and thrown away without comparison, so the order of the values must stay
  // the one used by Ecriture_base_info.
  ent >> mot >> a >> mot >> b;
  VerifLectureBI(ent, "\n Courbe_expression_litterale_avec_derivees_1D::Lecture_base_info(... ");
  std::string* textes[3] = {&expression_f, &expression_fp, &expression_fpp};
  for (std::string* t : textes)
  {
    // Extraction skips the line end left by the previous item and takes the label, for example
    // "f(x)=". The label must contain no blank; the formula may, because getline takes the rest of
    // the line.
    ent >> mot;
    std::getline(ent, *t);
    *t = SansBlancs(*t);
  }
  MiseEnPlace(nullptr);
}

void Courbe_elad::Info_commande_Courbes1D(UtilLecture& entreePrinc)
{
  std::ostream* s = SortieInfo(entreePrinc);
  if (s == nullptr)
    return;
  *s << "\n#............................................"
     << "\n# exemple de definition d'une courbe Courbe_expression_litterale_avec_derivees_1D ( f(x) = une expression de x   |"
     << "\n#    avec la definition explicite de la derivee premiere f'(x) et de la derivee seconde f\"(x)= :  "
     << "\n#    les parametres (tous optionnels) de la courbe sont (ordre quelconque) :  "
     << "\n#     . une limite inferieur pour x, ex: a= -1 , par defaut= -l'infini "
     << "\n#     . une limite superieur pour x, ex: b= 4  , par defaut= +l'infini "
     << "\n#      exemple complet "
     << "\n courbe_monte   COURBE_EXPRESSION_LITTERALE_AVEC_DERIVEE_1D  # nom de la courbe puis le type de la courbe "
     << "\n      # def des coeff de la courbe= mini et maxi de x "
     << "\n      # pour x < a => f=f(a), pour x>b => f=f(b)"
     << "\n      # a et b sont facultatif, par defaut = -l'infini et + l'infini "
     << "\n      a= 0. b= 1.   "
     << "\n      f(x)= (x^2+3.)+cos(3.*x)  "
     << "\n      f'(x)= 2.*x -3.*sin(x)  "
     << "\n      f\"(x)= 2.-9.*cos(x)  "
     << "\n   fin_parametres_courbe_expression_litterale_  " << std::endl;
}

void Courbe_elad::SchemaXML_Courbes1D(std::ostream&, Enum_IO_XML) {}
