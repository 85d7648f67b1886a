/*
 * Evaluates a half-cosine ramp going from 0 at a to c at b, and reads, prints, saves and restores
 * its three coefficients. They start at ConstMath::tresgrand, which stands for a value not yet
 * given, and are then set by the input reader, by a saved record or by a copy. Calcul divides by b
 * - a, which is why the input reader tests b > a once all three are known.
 */
#include "functions/courbes/Courbe_un_moins_cos.h"

#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"

Courbe_un_moins_cos::Courbe_un_moins_cos(std::string nom) : CourbeAnalytique1D(std::move(nom), COURBE_UN_MOINS_COS), a(ConstMath::tresgrand), b(ConstMath::tresgrand), c(ConstMath::tresgrand) {}

Courbe_un_moins_cos::Courbe_un_moins_cos(const Courbe1D& Co) : CourbeAnalytique1D(Co), a(ConstMath::tresgrand), b(ConstMath::tresgrand), c(ConstMath::tresgrand)
{
  // The kind must be checked before the static_cast, which makes no run-time test of its own.
  VerifType(Co, COURBE_UN_MOINS_COS, "\n erreur dans le constructeur de copie pour une courbe COURBE_UN_MOINS_COS ", "\n Courbe_un_moins_cos::Courbe_un_moins_cos(const Courbe1D& Co) ");
  const Courbe_un_moins_cos& C = static_cast<const Courbe_un_moins_cos&>(Co);
  a = C.a;
  b = C.b;
  c = C.c;
}

Courbe_un_moins_cos::~Courbe_un_moins_cos() = default;

Courbe1D::ValDer2 Courbe_un_moins_cos::Calcul(double x, bool& dedans) const
{
  // The comparisons are strict, so x = a and x = b both go through the ramp formula and count as
  // inside the domain.
  if (x < a)
  {
    dedans = false;
    return {0., 0., 0.};
  }
  if (x > b)
  {
    // The curve keeps its end value c here, yet the point is still reported as outside.
    dedans = false;
    return {c, 0., 0.};
  }
  dedans = true;
  // u goes from 0 to Pi over [a, b], and each derivative brings out a factor k. With a = 0, b = 2,
  // c = 4 and x = 1, k and u are both Pi/2: the value is 2, the slope Pi and the second derivative
  // 0 up to rounding.
  const double k = ConstMath::Pi / (b - a), u = k * (x - a);
  return {0.5 * c * (1. - std::cos(u)), 0.5 * c * k * std::sin(u), 0.5 * c * k * k * std::cos(u)};
}

bool Courbe_un_moins_cos::Complet_courbe() const
{
  const bool ok = Complet_var() && !(a == ConstMath::tresgrand && b == ConstMath::tresgrand && c == ConstMath::tresgrand);
  if (!ok && ParaGlob::NiveauImpression() > 0)
  {
    std::cout << "\n ***** la courbe n'est pas complete ";
    Affiche();
  }
  return ok;
}

void Courbe_un_moins_cos::Affiche() const
{
  std::cout << "\n Courbe_un_moins_cos : nom_ref= " << nom_ref << "\n a=" << a << " b= " << b << " c= " << c;
}

void Courbe_un_moins_cos::LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc)
{
  LectureNom(nom, entreePrinc);
  Suivant_entete(entreePrinc);
  const std::string lieu = "\n Courbe_un_moins_cos::LectureDonneesParticulieres (UtilLecture * entreePrinc) ";
  const std::string& ligne = entreePrinc->ligne_filtree;
  // The three keywords must stand on this one line. The searches ignore their order, but the reads
  // below take a, b, c in sequence.
  if (ligne.find("a=") == std::string::npos)
  {
    std::cout << "\n erreur en lecture du coefficient a ";
    ErreurLecture(entreePrinc, "**Courbe_un_moins_cos::LectureDonneesParticulieres**");
  }
  if (ligne.find("b=") == std::string::npos)
  {
    std::cout << "\n erreur en lecture du coefficient b " << lieu << std::endl;
    ErreurLecture(entreePrinc, "**erreur**");
  }
  if (ligne.find("c=") == std::string::npos)
  {
    std::cout << "\n erreur en lecture du coefficient c " << lieu << std::endl;
    ErreurLecture(entreePrinc, "**erreur**");
  }
  // Takes the keyword as a word of its own, so a blank must separate it from its number, as in "a=
  // 0.".
  std::string mot;
  *(entreePrinc->flot_donnee) >> mot;
  a = LitReel(entreePrinc, "a=", "**Courbe_un_moins_cos::LectureDonneesParticulieres**");
  *(entreePrinc->flot_donnee) >> mot;
  b = LitReel(entreePrinc, "b=", "**erreur**");
  *(entreePrinc->flot_donnee) >> mot;
  c = LitReel(entreePrinc, "c=", "**erreur**");
  // the ramp needs b > a (b - a divides)
  if (!(b > a))
  {
    // Reached for b equal to a as well as for b below a, and also when either is NaN, since the
    // comparison is then false.
    std::cout << "\n erreur en lecture des coefficients a et b, il faut b > a, or a= " << a << " et b= " << b
              << lieu << std::endl;
    ErreurLecture(entreePrinc, "**erreur**");
  }
}

void Courbe_un_moins_cos::Ecriture_base_info(std::ostream& sort, int cas)
{
  // Only cas 1 carries data; Lecture_base_info skips the other values too, which keeps writer and
  // reader in step.
  if (cas != 1)
    return;
  sort << std::setprecision(ParaGlob::NbdigdoCA());
  sort << " Courbe_un_moins_cos  " << "  a= " << a << " b= " << b << " c= " << c;
}

void Courbe_un_moins_cos::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "Courbe_un_moins_cos", "\n erreur dans la vérification du type de courbe lue " << "\n Courbe_un_moins_cos::Lecture_base_info(... ");
  // The labels are absorbed without being compared, so the order here must stay that of
  // Ecriture_base_info.
  ent >> mot >> a >> mot >> b >> mot >> c;
  VerifLectureBI(ent, "\n Courbe_un_moins_cos::Lecture_base_info(... ");
}

void Courbe_un_moins_cos::Info_commande_Courbes1D(UtilLecture& entreePrinc)
{
  std::ostream* s = SortieInfo(entreePrinc);
  if (s == nullptr)
    return;
  *s << "\n#............................................"
     << "\n# exemple de definition d'une courbe demi sinus"
     << "\n#"
     << "\n courbe_exemple    COURBE_UN_MOINS_COS  # nom de la courbe puis le type de la courbe"
     << "\n      # def des coeff de la courbe demi sinus f(t)= c/2*(1-cos((x-a)*Pi/(b-a)))"
     << "\n      # pour x < a => f=0, pour x>b => f=c"
     << "\n      a= 0. b= 1. c= 1."
     << std::endl;
}

void Courbe_un_moins_cos::SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu)
{
  (void)sort;
  (void)enu;
}
