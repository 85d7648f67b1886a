/*
 * Evaluates the composition F1(F2(x)) and obtains its derivatives by the chain rule. F2 is
 * evaluated first, because its value is the abscissa handed to F1. Both members must be bound by
 * then, either at construction, by an in-place definition or through Lien_entre_courbe, and Verif
 * stops the evaluation otherwise. Reading, linking and saving pass through the two MembreCourbe1D
 * objects, F1 before F2, and the saved record keeps that order.
 */
#include "functions/courbes/F1_rond_F2.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"

F1_rond_F2::F1_rond_F2(std::string nom) : Courbe1D(std::move(nom), F1_ROND_F2) {}

F1_rond_F2::F1_rond_F2(Courbe1D* f1, Courbe1D* f2, std::string nom) : F1_rond_F2(std::move(nom))
{
  DefCourbesMembres(f1, f2);
}

F1_rond_F2::F1_rond_F2(const F1_rond_F2& Co) : Courbe1D(Co), courbe1(Co.courbe1), courbe2(Co.courbe2) {}

namespace {
// The kind is checked before the cast, and the returned type lets the constructor below delegate
// to the copy constructor.
const F1_rond_F2& VerifCompo(const Courbe1D& Co)
{
  KV_VERIF(Co.Type_courbe() == F1_ROND_F2,
           "\n erreur dans le constructeur de copie pour une courbe F1_ROND_F2 "
           << " à partir d'une instance générale " << "\n F1_rond_F2::F1_rond_F2(const Courbe1D& Co) ");
  return static_cast<const F1_rond_F2&>(Co);
}
}  // namespace

F1_rond_F2::F1_rond_F2(const Courbe1D& Co) : F1_rond_F2(VerifCompo(Co)) {}

F1_rond_F2::~F1_rond_F2() = default;

void F1_rond_F2::DefCourbesMembres(Courbe1D* f1, Courbe1D* f2)
{
  courbe1.Definir(f1);
  courbe2.Definir(f2);
}

void F1_rond_F2::Verif() const
{
  // The pointers are used without another test once this method has returned, so a new evaluation
  // method must call it first or go through one that does.
  if (courbe1.courbe == nullptr)
    MembreCourbe1D::Absente(nom_ref, courbe1.nom);
  if (courbe2.courbe == nullptr)
    MembreCourbe1D::Absente(nom_ref, courbe2.nom);
}

double F1_rond_F2::Valeur(double x)
{
  Verif();
  // The order of the members matters: with F1(u) = u + 1, F2(x) = 2x and x = 3 the result is F1(6)
  // = 7, while exchanging them would give 8.
  return courbe1.courbe->Valeur(courbe2.courbe->Valeur(x));
}

Courbe1D::ValDer F1_rond_F2::Valeur_Et_derivee(double x)
{
  Verif();
  const ValDer b = courbe2.courbe->Valeur_Et_derivee(x);
  // F1 is evaluated at the value of F2 and not at x, so a.derivee is a slope with respect to F2;
  // multiplying by b.derivee turns it into a slope in x.
  const ValDer a = courbe1.courbe->Valeur_Et_derivee(b.valeur);
  return {a.valeur, a.derivee * b.derivee};
}

double F1_rond_F2::Derivee(double x) { return Valeur_Et_derivee(x).derivee; }

Courbe1D::ValDer2 F1_rond_F2::Valeur_Et_der12(double x)
{
  Verif();
  const ValDer2 b = courbe2.courbe->Valeur_Et_der12(x);
  const ValDer2 a = courbe1.courbe->Valeur_Et_der12(b.valeur);
  // With F1(u) = u * u, F2(x) = 3x and x = 2, b is {6, 3, 0} and a is {36, 12, 2}. The result is
  // 36, then 12 * 3 = 36, then 2 * 3 * 3 + 12 * 0 = 18.
  return {a.valeur, a.derivee * b.derivee, a.der_sec * b.derivee * b.derivee + a.derivee * b.der_sec};
}

double F1_rond_F2::Der_sec(double x) { return Valeur_Et_der12(x).der_sec; }

Courbe1D::ValStricte F1_rond_F2::Valeur_stricte(double x)
{
  Verif();
  const ValStricte b = courbe2.courbe->Valeur_stricte(x);
  const ValStricte a = courbe1.courbe->Valeur_stricte(b.valeur);
  // The two flags concern different abscissas: that of F2 is about x, that of F1 about F2(x). F1
  // is evaluated even when x lies outside the domain of F2, at the value F2 returns there.
  return {a.valeur, a.dans_domaine && b.dans_domaine};
}

Courbe1D::ValDerStricte F1_rond_F2::Valeur_Et_derivee_stricte(double x)
{
  Verif();
  const ValDerStricte b = courbe2.courbe->Valeur_Et_derivee_stricte(x);
  const ValDerStricte a = courbe1.courbe->Valeur_Et_derivee_stricte(b.valeur);
  return {a.valeur, a.derivee * b.derivee, a.dans_domaine && b.dans_domaine};
}

bool F1_rond_F2::Complet_courbe() const
{
  // Tests the same pointers as Verif but returns false instead of stopping, so an unlinked curve
  // can be queried.
  const bool ok = Complet_var() && courbe1.courbe != nullptr && courbe2.courbe != nullptr;
  if (!ok && ParaGlob::NiveauImpression() >= 1)
  {
    std::cout << "\n ***** la courbe n'est pas complete ";
    Affiche();
  }
  return ok;
}

bool F1_rond_F2::DependAutreCourbes() const { return courbe1.Depend() || courbe2.Depend(); }

std::list<std::string>& F1_rond_F2::ListDependanceCourbes(std::list<std::string>& lico) const
{
  lico.clear();
  const MembreCourbe1D* m[2] = {&courbe1, &courbe2};
  // A member marked as defined in place has no outside name to be linked by, so a null pointer
  // there is an error. A null pointer with any other string is accepted, as that member may still
  // be waiting for Lien_entre_courbe.
  for (int k = 0; k < 2; ++k)
    KV_VERIF(!(m[k]->courbe == nullptr && m[k]->nom == "i_interne_i"),
             "\n *** erreur, la courbe " << k + 1 << " est declaree interne, mais n'est pas definie "
             << " ce n'est pas normale, la suite est impossible *** " << std::endl);
  // Both calls receive the same list, which is why it is cleared beforehand and not between them.
  courbe1.ListeDependance(lico);
  courbe2.ListeDependance(lico);
  return lico;
}

void F1_rond_F2::Lien_entre_courbe(std::list<Courbe1D*>& liptco)
{
  courbe1.Lien(liptco);
  courbe2.Lien(liptco);
}

void F1_rond_F2::LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc)
{
  LectureNom(nom, entreePrinc);
  const char* membres[2] = {"courbe1=", "courbe2="};
  MembreCourbe1D* m[2] = {&courbe1, &courbe2};
  std::string lu[2];
  for (int k = 0; k < 2; ++k)
  {
    if (k == 0)
      Suivant_entete(entreePrinc);
    else
      Suivant(entreePrinc, std::string(membres[k - 1]) + " " + lu[k - 1]);
    if (entreePrinc->ligne_filtree.find(membres[k]) == std::string::npos)
    {
      std::cout << "\n erreur en lecture de l'entete  " << " on attendait la chaine: " << membres[k] << " ";
      ErreurLecture(entreePrinc, "**erreur1 F1_rond_F2::LectureDonneesParticulieres**");
    }
    // The keyword and what follows are taken as two words, so a blank is needed after the equals
    // sign: "courbe2= transfo1" puts "transfo1" in membre.
    std::string mot, membre;
    *(entreePrinc->flot_donnee) >> mot >> membre;
    lu[k] = membre;
    // The word may be the name of a curve or a kind, whose definition can then occupy further
    // lines. The header of F2 is therefore fetched only on the next pass, once F1 has been read
    // completely.
    m[k]->LectureMot(membre, entreePrinc);
  }
}

void F1_rond_F2::Affiche() const
{
  std::cout << "\n courbe composee : F1_rond_F2 : nom_ref= " << nom_ref << "\n premiere fonction: ";
  courbe1.Affiche();
  std::cout << "\n seconde fonction: ";
  courbe2.Affiche();
  std::cout << "\n ----- fin fonction F1_rond_F2 ----- ";
}

void F1_rond_F2::Ecriture_base_info(std::ostream& sort, int cas)
{
  if (cas != 1)
    return;
  sort << " F1_ROND_F2  ";
  // The keywords and internal tags must match those given in Lecture_base_info, with F1 written
  // before F2.
  courbe1.Ecriture(sort, "courbe1=", "COURBE_INTERNE1", cas);
  courbe2.Ecriture(sort, "courbe2=", "COURBE_INTERNE2", cas);
}

void F1_rond_F2::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  const std::string qui = "\n F1_rond_F2::Lecture_base_info(... ";
  // The kind is verified before either member is read, so the members are not filled from the
  // record of another kind of curve.
  VerifMotBI(ent, "F1_ROND_F2", "\n erreur dans la verification du type de courbe lue ", qui);
  courbe1.Lecture(ent, "courbe1=", "COURBE_INTERNE1", cas,
                  "\n erreur dans la verification du type, on attendait le mot cle courbe1= ", qui);
  courbe2.Lecture(ent, "courbe2=", "COURBE_INTERNE2", cas,
                  "\n erreur dans la verification du type, on attendait le mot cle courbe2= ", qui);
}

void F1_rond_F2::Info_commande_Courbes1D(UtilLecture& entreePrinc)
{
  // A null stream means that no example is to be written.
  std::ostream* s = SortieInfo(entreePrinc);
  if (s == nullptr)
    return;
  *s << "\n#............................................"
     << "\n# exemple de definition d'une courbe composee de deux courbes existantes f(x)=F1(F2(x)) "
     << "\n courbe_exemple1    F1_ROND_F2  # nom de la courbe "
     << "\n   courbe1= fonction_temperature   # def  de la premiere courbe"
     << "\n   courbe2= transfo1               # def  de la seconde courbe"
     << "\n# les courbes peuvent egalement etre definies en interne "
     << "\n courbe_exemple2    F1_ROND_F2  # nom de la courbe "
     << "\n   courbe1= COURBE_UN_MOINS_COS   # def  de la premiere courbe"
     << "\n      a= 0. b= 1. c= 1."
     << "\n   courbe2= COURBEPOLYNOMIALE   # def  de la seconde courbe"
     << "\n      debut_coef=  1.   3.   6.  8.  fin_coef "
     << "\n       " << std::endl;
}

void F1_rond_F2::SchemaXML_Courbes1D(std::ostream&, Enum_IO_XML) {}
