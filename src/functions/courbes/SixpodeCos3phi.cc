#include "functions/courbes/SixpodeCos3phi.h"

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

SixpodeCos3phi::SixpodeCos3phi(std::string nom) : CourbeAnalytique1D(std::move(nom), COURBE_SIXPODECOS3PHI), n(1.), gamma(0.) {}

SixpodeCos3phi::SixpodeCos3phi(const Courbe1D& Co) : CourbeAnalytique1D(Co), n(1.), gamma(0.)
{
  VerifType(Co, COURBE_SIXPODECOS3PHI, "\n erreur dans le constructeur de copie pour une courbe COURBE_SIXPODECOS3PHI ", "\n SixpodeCos3phi::SixpodeCos3phi(const Courbe1D& Co) ");
  const SixpodeCos3phi& C = static_cast<const SixpodeCos3phi&>(Co);
  n = C.n;
  gamma = C.gamma;
}

SixpodeCos3phi::~SixpodeCos3phi() = default;

Courbe1D::ValDer2 SixpodeCos3phi::Calcul(double x, bool& dedans) const
{
  dedans = true;
  const double c3 = std::cos(3. * x), s6 = std::sin(6. * x), c6 = std::cos(6. * x);
  const double Q = 1. + gamma * c3 * c3, f = std::pow(Q, -n);
  return {f, 3. * n * gamma * s6 * f / Q, 18. * n * gamma * c6 * f / Q + 9. * n * (n + 1.) * gamma * gamma * s6 * s6 * f / (Q * Q)};
}

bool SixpodeCos3phi::Complet_courbe() const
{
  const bool ok = Complet_var();
  if (!ok && ParaGlob::NiveauImpression() > 0)
  {
    std::cout << "\n ***** la courbe n'est pas complete ";
    Affiche();
  }
  return ok;
}

void SixpodeCos3phi::Affiche() const
{
  std::cout << "\n SixpodeCos3phi: nom_ref= " << nom_ref << "\n  n= " << n << " gamma= " << gamma << " f(x) = 1./(1.+gamma*(cos(3*x))^2)^n ";
}

void SixpodeCos3phi::LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc)
{
  LectureNom(nom, entreePrinc);
  Suivant_entete(entreePrinc);
  const char* const lieu = "\n SixpodeCos3phi::LectureDonneesParticulieres (UtilLecture * entreePrinc) ";
  if (entreePrinc->ligne_filtree.find("n=") == std::string::npos)
  {
    std::cout << "\n erreur en lecture du coefficient n " << lieu << std::endl;
    ErreurLecture(entreePrinc, "**erreur1, SixpodeCos3phi::LectureDonneesParticulieres **");
  }
  if (entreePrinc->ligne_filtree.find("gamma=") == std::string::npos)
  {
    std::cout << "\n erreur en lecture du coefficient gamma " << lieu << std::endl;
    ErreurLecture(entreePrinc, "**erreur2, SixpodeCos3phi::LectureDonneesParticulieres **");
  }
  std::string mot;
  *(entreePrinc->flot_donnee) >> mot;
  gamma = LitReel(entreePrinc, "gamma=", "**erreur2, SixpodeCos3phi::LectureDonneesParticulieres **");
  *(entreePrinc->flot_donnee) >> mot;
  n = LitReel(entreePrinc, "n=", "**erreur1, SixpodeCos3phi::LectureDonneesParticulieres **");
}

void SixpodeCos3phi::Ecriture_base_info(std::ostream& sort, int cas)
{
  if (cas != 1)
    return;
  sort << std::setprecision(ParaGlob::NbdigdoCA());
  sort << " SixpodeCos3phi " << "  gamma= " << gamma << "  n= " << n << " ";
}

void SixpodeCos3phi::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "SixpodeCos3phi", "\n erreur dans la vérification du type de courbe lue " << "\n SixpodeCos3phi::Lecture_base_info(... ");
  ent >> mot >> gamma >> mot >> n;
  VerifLectureBI(ent, "\n SixpodeCos3phi::Lecture_base_info(... ");
}

void SixpodeCos3phi::Info_commande_Courbes1D(UtilLecture& entreePrinc)
{
  std::ostream* s = SortieInfo(entreePrinc);
  if (s == nullptr)
    return;
  *s << "\n#............................................"
     << "\n# exemple de definition d'une courbe COURBE_SIXPODECOS3PHI "
     << " ( f(x) = 1./(1.+gamma*(cos(3*x))^2)^n = (1.+gamma*(cos(3*x))^2)^(-n) "
     << "\n courbe_sixpode   COURBE_SIXPODECOS3PHI  # nom de la courbe puis le type de la courbe"
     << "\n      # def des coeff de la courbe COURBE_SIXPODECOS3PHI "
     << "\n      gamma= 0.9  n= 0.1 "
     << std::endl;
}

void SixpodeCos3phi::SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu)
{
  if (enu > XML_IO_ELEMENT_FINI)
    sort << "\n SchemaXML: cas non pris en compte ";
}
