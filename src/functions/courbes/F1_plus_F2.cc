/*
 * Adds two member curves, each multiplied by its own weight, and combines their derivatives and
 * domain flags in the same pass. A member is either a curve known by name, which Lien_entre_courbe
 * can bind after reading, or one defined in place; MembreCourbe1D handles the difference for
 * reading, linking and saving. Evaluation needs both members bound, and Verif enforces this before
 * they are used. The saved record holds the kind, the two members and then the two weights, and is
 * read back in that order.
 */
#include "functions/courbes/F1_plus_F2.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"

F1_plus_F2::F1_plus_F2(std::string nom) : Courbe1D(std::move(nom), F1_PLUS_F2), ponder1(1.), ponder2(1.) {}

// Delegating first gives both weights the value 1 before the members are bound.
F1_plus_F2::F1_plus_F2(Courbe1D* f1, Courbe1D* f2, std::string nom) : F1_plus_F2(std::move(nom))
{
  DefCourbesMembres(f1, f2);
}

// Written out by hand, so a field added to the class must be added to this list too. What copying
// a member means is decided by the copy constructor of MembreCourbe1D.
F1_plus_F2::F1_plus_F2(const F1_plus_F2& Co)
    : Courbe1D(Co), courbe1(Co.courbe1), courbe2(Co.courbe2), ponder1(Co.ponder1), ponder2(Co.ponder2)
{
}

namespace {
// Checks the kind, then returns the curve under its real type; the cast relies on that check.
const F1_plus_F2& VerifSomme(const Courbe1D& Co)
{
  KV_VERIF(Co.Type_courbe() == F1_PLUS_F2,
           "\n erreur dans le constructeur de copie pour une courbe F1_PLUS_F2 "
           << " à partir d'une instance générale " << "\n F1_plus_F2::F1_plus_F2(const Courbe1D& Co) ");
  return static_cast<const F1_plus_F2&>(Co);
}
}  // namespace

// The type returned by VerifSomme selects the copy constructor. Passing Co itself would select
// this same constructor again.
F1_plus_F2::F1_plus_F2(const Courbe1D& Co) : F1_plus_F2(VerifSomme(Co)) {}

F1_plus_F2::~F1_plus_F2() = default;

void F1_plus_F2::DefCourbesMembres(Courbe1D* f1, Courbe1D* f2)
{
  courbe1.Definir(f1);
  courbe2.Definir(f2);
}

void F1_plus_F2::Verif() const
{
  // The evaluation methods dereference both pointers right after this call, so they count on
  // Absente not returning.
  if (courbe1.courbe == nullptr)
    MembreCourbe1D::Absente(nom_ref, courbe1.nom);
  if (courbe2.courbe == nullptr)
    MembreCourbe1D::Absente(nom_ref, courbe2.nom);
}

double F1_plus_F2::Valeur(double x)
{
  Verif();
  // With weights 2 and 0.5 and member values 3 and 4, the result is 6 + 2 = 8.
  return ponder1 * courbe1.courbe->Valeur(x) + ponder2 * courbe2.courbe->Valeur(x);
}

Courbe1D::ValDer F1_plus_F2::Valeur_Et_derivee(double x)
{
  Verif();
  const ValDer a = courbe1.courbe->Valeur_Et_derivee(x), b = courbe2.courbe->Valeur_Et_derivee(x);
  // The weights do not depend on x, so they stay plain factors in the derivatives.
  return {ponder1 * a.valeur + ponder2 * b.valeur, ponder1 * a.derivee + ponder2 * b.derivee};
}

// Also computes both member values, which are dropped here; a caller that needs value and slope
// saves work by using Valeur_Et_derivee directly.
double F1_plus_F2::Derivee(double x) { return Valeur_Et_derivee(x).derivee; }

Courbe1D::ValDer2 F1_plus_F2::Valeur_Et_der12(double x)
{
  Verif();
  const ValDer2 a = courbe1.courbe->Valeur_Et_der12(x), b = courbe2.courbe->Valeur_Et_der12(x);
  return {ponder1 * a.valeur + ponder2 * b.valeur, ponder1 * a.derivee + ponder2 * b.derivee,
          ponder1 * a.der_sec + ponder2 * b.der_sec};
}

double F1_plus_F2::Der_sec(double x) { return Valeur_Et_der12(x).der_sec; }

Courbe1D::ValStricte F1_plus_F2::Valeur_stricte(double x)
{
  Verif();
  const ValStricte a = courbe1.courbe->Valeur_stricte(x), b = courbe2.courbe->Valeur_stricte(x);
  // The sum is inside its domain only where both members are. Its value is computed in either
  // case, from whatever the members return at x.
  return {ponder1 * a.valeur + ponder2 * b.valeur, a.dans_domaine && b.dans_domaine};
}

Courbe1D::ValDerStricte F1_plus_F2::Valeur_Et_derivee_stricte(double x)
{
  Verif();
  const ValDerStricte a = courbe1.courbe->Valeur_Et_derivee_stricte(x);
  const ValDerStricte b = courbe2.courbe->Valeur_Et_derivee_stricte(x);
  return {ponder1 * a.valeur + ponder2 * b.valeur, ponder1 * a.derivee + ponder2 * b.derivee,
          a.dans_domaine && b.dans_domaine};
}

bool F1_plus_F2::Complet_courbe() const
{
  // An absent member is reported through the result instead of stopping as in Verif, so this can
  // be asked before the curves are linked.
  const bool ok = Complet_var() && courbe1.courbe != nullptr && courbe2.courbe != nullptr;
  if (!ok && ParaGlob::NiveauImpression() >= 1)
  {
    std::cout << "\n ***** la courbe n'est pas complete ";
    Affiche();
  }
  return ok;
}

bool F1_plus_F2::DependAutreCourbes() const
{
  // The string "i_interne_i" marks a member defined in place. An unbound member, or one carrying
  // another string, makes the answer true at once, even after linking. Only when both are bound
  // and in place does the answer rest on what they depend on themselves.
  return courbe1.courbe == nullptr || courbe1.nom != "i_interne_i" || courbe2.courbe == nullptr ||
         courbe2.nom != "i_interne_i" || courbe1.Depend() || courbe2.Depend();
}

std::list<std::string>& F1_plus_F2::ListDependanceCourbes(std::list<std::string>& lico) const
{
  // Emptied once, before both members receive the same list; clearing between the two calls would
  // lose what the first one added.
  lico.clear();
  courbe1.ListeDependance(lico);
  courbe2.ListeDependance(lico);
  return lico;
}

void F1_plus_F2::Lien_entre_courbe(std::list<Courbe1D*>& liptco)
{
  courbe1.Lien(liptco);
  courbe2.Lien(liptco);
}

void F1_plus_F2::LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc)
{
  LectureNom(nom, entreePrinc);
  // These arrays run in parallel: index k selects the keyword, the member and the weight that
  // belong together.
  const char* membres[2] = {"courbe1=", "courbe2="};
  MembreCourbe1D* m[2] = {&courbe1, &courbe2};
  double* p[2] = {&ponder1, &ponder2};
  std::string lu[2];
  for (int k = 0; k < 2; ++k)
  {
    // The second header is requested with the previous member as context, for example "courbe1=
    // fonction_temperature1", which is why lu keeps the word read.
    if (k == 0)
      Suivant_entete(entreePrinc);
    else
      Suivant(entreePrinc, std::string(membres[k - 1]) + " " + lu[k - 1]);
    if (entreePrinc->ligne_filtree.find(membres[k]) == std::string::npos)
    {
      std::cout << "\n erreur en lecture de l'entete  " << " on attendait la chaine: " << membres[k] << " ";
      ErreurLecture(entreePrinc, "**erreur1 F1_plus_F2::LectureDonneesParticulieres**");
    }
    std::string mot, membre;
    *(entreePrinc->flot_donnee) >> mot >> membre;
    lu[k] = membre;
    m[k]->LectureMot(membre, entreePrinc);
    // Looked for only after LectureMot, because a member defined in place can take further lines
    // and its weight then stands on the last of them, as in "a= 0. b= 1. c= 1. ponder_ 2.".
    // Without the keyword the weight keeps its present value, 1 on a new curve.
    if (entreePrinc->ligne_filtree.find("ponder_") != std::string::npos)
    {
      entreePrinc->Lecture_un_parametre_double(1.0, "F1_plus_F2::LectDonnParticulieres_courbes", 0.0, -1.0,
                                               "ponder_", *p[k]);
      // The stream state tells whether a number really followed the keyword.
      if (entreePrinc->flot_donnee->fail())
      {
        std::cout << "\n erreur en lecture de la ponderation ponder_ de la courbe " << k + 1
                  << ", on attendait un nombre ";
        ErreurLecture(entreePrinc, "**erreur1 F1_plus_F2::LectureDonneesParticulieres**");
      }
    }
  }
}

void F1_plus_F2::Affiche() const
{
  std::cout << "\n courbe composee : F1_plus_F2 : nom_ref= " << nom_ref << "\n premiere fonction: ";
  courbe1.Affiche();
  std::cout << "\n seconde fonction: ";
  courbe2.Affiche();
  std::cout << "\n ponderations: ponder_ " << ponder1 << " ponder_ " << ponder2
            << "\n ----- fin fonction F1_plus_F2 ----- ";
}

void F1_plus_F2::Ecriture_base_info(std::ostream& sort, int cas)
{
  if (cas != 1)
    return;
  sort << " F1_PLUS_F2  ";
  courbe1.Ecriture(sort, "courbe1=", "COURBE_INTERNE1", cas);
  courbe2.Ecriture(sort, "courbe2=", "COURBE_INTERNE2", cas);
  // The weights are written even when they are 1, since the reader expects a label and two numbers
  // after the members.
  sort << std::setprecision(ParaGlob::NbdigdoCA()) << "\n ponderations: " << ponder1 << "  " << ponder2 << " ";
}

void F1_plus_F2::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  const std::string qui = "\n F1_plus_F2::Lecture_base_info(... ";
  VerifMotBI(ent, "F1_PLUS_F2", "\n erreur dans la verification du type de courbe lue ", qui);
  courbe1.Lecture(ent, "courbe1=", "COURBE_INTERNE1", cas,
                  "\n erreur dans la verification du type, on attendait le mot cle courbe1= ", qui);
  courbe2.Lecture(ent, "courbe2=", "COURBE_INTERNE2", cas,
                  "\n erreur dans la verification du type, on attendait le mot cle courbe2= ", qui);
  std::string mot;
  // The label and its colon form a single word, so one extraction is enough to reach the first
  // weight.
  ent >> mot >> ponder1 >> ponder2;
  VerifLectureBI(ent, "\n F1_plus_F2::Lecture_base_info(... ");
}

void F1_plus_F2::Info_commande_Courbes1D(UtilLecture& entreePrinc)
{
  std::ostream* s = SortieInfo(entreePrinc);
  if (s == nullptr)
    return;
  *s << "\n#............................................"
     << "\n# exemple de definition d'une courbe somme ponderee de deux courbes existantes "
     << "\n courbe_exemple1    F1_PLUS_F2  # nom de la courbe "
     << "\n   courbe1= fonction_temperature1   # def  de la premiere courbe"
     << "\n   courbe2= fonction_temperature2   # def  de la seconde courbe"
     << "\n# apres chaque courbe on peut indiquer une ponderation multiplicative avec le mot cle ponder_ "
     << "\n courbe_exemple2    F1_PLUS_F2  # nom de la courbe "
     << "\n   courbe1= fonction_temperature1  ponder_ 2.  # def  de la premiere courbe ponderee "
     << "\n   courbe2= fonction_temperature2  ponder_ 0.5  # def  de la seconde courbe ponderee "
     << "\n# les courbes peuvent egalement etre definies en interne "
     << "\n courbe_exemple3    F1_PLUS_F2  # nom de la courbe "
     << "\n   courbe1= COURBE_UN_MOINS_COS   # def  de la premiere courbe"
     << "\n      a= 0. b= 1. c= 1."
     << "\n   courbe2= COURBEPOLYNOMIALE   # def  de la seconde courbe"
     << "\n      debut_coef=  1.   3.   6.  8.  fin_coef "
     << "\n courbe_exemple4    F1_PLUS_F2  # nom de la courbe "
     << "\n   courbe1= COURBE_UN_MOINS_COS   # def  de la premiere courbe"
     << "\n      a= 0. b= 1. c= 1. ponder_ 2. "
     << "\n   courbe2= COURBEPOLYNOMIALE   # def  de la seconde courbe"
     << "\n      debut_coef=  1.   3.   6.  8.  fin_coef ponder_ 3. "
     << "\n       " << std::endl;
}

void F1_plus_F2::SchemaXML_Courbes1D(std::ostream&, Enum_IO_XML) {}
