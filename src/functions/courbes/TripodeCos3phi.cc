#include "functions/courbes/TripodeCos3phi.h"

#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "geometry/Sqr.h"

TripodeCos3phi::TripodeCos3phi(std::string nom) : CourbeAnalytique1D(std::move(nom), COURBE_TRIPODECOS3PHI), n(1.), gamma(0.), abs(false) {}

TripodeCos3phi::TripodeCos3phi(const Courbe1D& Co) : CourbeAnalytique1D(Co), n(1.), gamma(0.), abs(false)
{
  VerifType(Co, COURBE_TRIPODECOS3PHI, "\n erreur dans le constructeur de copie pour une courbe COURBE_TRIPODECOS3PHI ", "\n TripodeCos3phi::TripodeCos3phi(const Courbe1D& Co) ");
  const TripodeCos3phi& C = static_cast<const TripodeCos3phi&>(Co);
  n = C.n;
  gamma = C.gamma;
  abs = C.abs;
}

TripodeCos3phi::~TripodeCos3phi() = default;

Courbe1D::ValDer2 TripodeCos3phi::Calcul(double x, bool& dedans) const
{
  dedans = true;
  const double c3 = std::cos(3. * x), s3 = std::sin(3. * x);
  const double s = abs ? static_cast<double>(Signe(c3)) : 1.;
  const double C = abs ? std::fabs(c3) : c3;
  const double P = 1. + gamma * C, f = std::pow(P, -n);
  return {f, 3. * n * gamma * s * s3 * f / P,
          9. * n * f * ((n + 1.) * gamma * gamma * s3 * s3 / (P * P) + gamma * s * c3 / P)};
}

bool TripodeCos3phi::Complet_courbe() const
{
  const bool ok = Complet_var();
  if (!ok && ParaGlob::NiveauImpression() > 0)
  {
    std::cout << "\n ***** la courbe n'est pas complete ";
    Affiche();
  }
  return ok;
}

void TripodeCos3phi::Affiche() const
{
  std::cout << "\n TripodeCos3phi: nom_ref= " << nom_ref << "\n  n= " << n << " gamma= " << gamma << (abs ? " f(x) = 1./(1.+gamma*|cos(3*x)|)^n " : " f(x) = 1./(1.+gamma*cos(3*x))^n ");
}

void TripodeCos3phi::LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc)
{
  LectureNom(nom, entreePrinc);
  Suivant_entete(entreePrinc);
  const char* const lieu = "\n TripodeCos3phi::LectureDonneesParticulieres (UtilLecture * entreePrinc) ";
      if (entreePrinc->ligne_filtree.find("n=") == std::string::npos)
      {
        std::cout << "\n erreur en lecture du coefficient n " << lieu << std::endl;
        ErreurLecture(entreePrinc, "**erreur1, TripodeCos3phi::LectureDonneesParticulieres **");
      }
      if (entreePrinc->ligne_filtree.find("gamma=") == std::string::npos)
      {
        std::cout << "\n erreur en lecture du coefficient gamma " << lieu << std::endl;
        ErreurLecture(entreePrinc, "**erreur2, TripodeCos3phi::LectureDonneesParticulieres **");
      }
      std::string mot;
      *(entreePrinc->flot_donnee) >> mot;
      gamma = LitReel(entreePrinc, "gamma=", "**erreur2, TripodeCos3phi::LectureDonneesParticulieres **");
      *(entreePrinc->flot_donnee) >> mot;
      n = LitReel(entreePrinc, "n=", "**erreur1, TripodeCos3phi::LectureDonneesParticulieres **");

  abs = entreePrinc->ligne_filtree.find("val_absolu_cos(3x)_") != std::string::npos;
  if (abs)
  {
    std::string mot;
    *(entreePrinc->flot_donnee) >> mot;
    if (mot != "val_absolu_cos(3x)_")
    {
      std::cout << "\n erreur en lecture, apres n= on attendait val_absolu_cos(3x)_ et on a lu : " << mot << lieu;
      ErreurLecture(entreePrinc, "**erreur3, TripodeCos3phi::LectureDonneesParticulieres **");
    }
  }
}

void TripodeCos3phi::Ecriture_base_info(std::ostream& sort, int cas)
{
  if (cas != 1)
    return;
  sort << std::setprecision(ParaGlob::NbdigdoCA());
  sort << " TripodeCos3phi " << "  gamma= " << gamma << "  n= " << n << " abs= " << abs << " ";
}

void TripodeCos3phi::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "TripodeCos3phi", "\n erreur dans la vérification du type de courbe lue " << "\n TripodeCos3phi::Lecture_base_info(... ");
  ent >> mot >> gamma >> mot >> n >> mot >> abs;
  VerifLectureBI(ent, "\n TripodeCos3phi::Lecture_base_info(... ");
}

void TripodeCos3phi::Info_commande_Courbes1D(UtilLecture& entreePrinc)
{
  std::ostream* s = SortieInfo(entreePrinc);
  if (s == nullptr)
    return;
  *s << "\n#............................................"
     << "\n# exemple de definition d'une courbe COURBE_TRIPODECOS3PHI "
     << " ( f(x) = 1./(1.+gamma*cos(3*x))^n = (1.+gamma*cos(3*x))^(-n) "
     << "\n courbe_tripode   COURBE_TRIPODECOS3PHI  # nom de la courbe puis le type de la courbe"
     << "\n      # def des coeff de la courbe COURBE_TRIPODECOS3PHI "
     << "\n      gamma= 0.9  n= 0.1 "
     << "\n# il est possible de n'utiliser que la valeur absolue de cos(3*x) "
     << "\n# dans ce cas:  f(x) = 1./(1.+gamma*|cos(3*x)|)^n "
     << "\n# exemple de syntaxe  "
     << "\n#      gamma= 0.9  n= 0.1 val_absolu_cos(3x)_ "
     << std::endl;
}

void TripodeCos3phi::SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu)
{
  if (enu > XML_IO_ELEMENT_FINI)
    sort << "\n SchemaXML: cas non pris en compte ";
}
