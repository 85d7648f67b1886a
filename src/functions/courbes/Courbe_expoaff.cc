#include "functions/courbes/Courbe_expoaff.h"

#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "geometry/Sqr.h"

Courbe_expoaff::Courbe_expoaff(std::string nom) : CourbeAnalytique1D(std::move(nom), COURBE_EXPOAFF), alpha(-ConstMath::tresgrand), n(1.), gamma(0.) {}

Courbe_expoaff::Courbe_expoaff(const Courbe1D& Co) : CourbeAnalytique1D(Co), alpha(-ConstMath::tresgrand), n(1.), gamma(0.)
{
  VerifType(Co, COURBE_EXPOAFF, "\n erreur dans le constructeur de copie pour une courbe EXPOAFF ", "\n Courbe_expoaff::Courbe_expoaff(const Courbe1D& Co) ");
  const Courbe_expoaff& C = static_cast<const Courbe_expoaff&>(Co);
  alpha = C.alpha;
  n = C.n;
  gamma = C.gamma;
}

Courbe_expoaff::~Courbe_expoaff() = default;

Courbe1D::ValDer2 Courbe_expoaff::Calcul(double x, bool& dedans) const
{
  dedans = true;
  const double ax = std::fabs(x);
  return {gamma + alpha * std::pow(ax, n), Signe(x) * alpha * n * std::pow(ax, n - 1.),
          alpha * n * (n - 1.) * std::pow(ax, n - 2.)};
}

bool Courbe_expoaff::Complet_courbe() const
{
  const bool ok = Complet_var() && !(alpha == -ConstMath::tresgrand);
  if (!ok && ParaGlob::NiveauImpression() > 0)
  {
    std::cout << "\n ***** la courbe n'est pas complete ";
    Affiche();
  }
  return ok;
}

void Courbe_expoaff::Affiche() const
{
  std::cout << "\n Courbe_expoaff: nom_ref= " << nom_ref << "\n alpha=" << alpha << " n= " << n << " gamma= " << gamma;
}

void Courbe_expoaff::LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc)
{
  LectureNom(nom, entreePrinc);
  entreePrinc->NouvelleDonnee();
  const std::string tag = "**Courbe_expoaff::LectureDonneesParticulieres**";
  PaireRequise(entreePrinc, "gamma=", gamma, "\n erreur en lecture du coefficient gamma , on attendait le mot cle: gamma=", tag);
  PaireRequise(entreePrinc, "alpha=", alpha, "\n erreur en lecture du coefficient alpha , on attendait le mot cle: alpha=", tag);
  PaireRequise(entreePrinc, "n=", n, "\n erreur en lecture de l'exposant n , on attendait le mot cle: n=", tag);
}

void Courbe_expoaff::Ecriture_base_info(std::ostream& sort, int cas)
{
  if (cas != 1)
    return;
  sort << std::setprecision(ParaGlob::NbdigdoCA());
  sort << " Courbe_expoaff " << "  gamma= " << gamma << " alpha= " << alpha << " n= " << n;
}

void Courbe_expoaff::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "Courbe_expoaff", "\n erreur dans la vérification du type de courbe lue " << "\n Courbe_expoaff::Lecture_base_info(... ");
  ent >> mot >> gamma >> mot >> alpha >> mot >> n;
  VerifLectureBI(ent, "\n Courbe_expoaff::Lecture_base_info(... ");
}

void Courbe_expoaff::Info_commande_Courbes1D(UtilLecture& entreePrinc)
{
  std::ostream* s = SortieInfo(entreePrinc);
  if (s == nullptr)
    return;
  *s << "\n#............................................"
     << "\n# exemple de definition d'une courbe expoaff ( f(x) = gamma + alpha |x|**n )|"
     << "\n#"
     << "\n courbe_monte   COURBE_EXPOAFF  # nom de la courbe puis le type de la courbe"
     << "\n      # def des coeff de la courbe expoaff "
     << "\n      gamma= 10. alpha= -2. n= 1.3"
     << std::endl;
}

void Courbe_expoaff::SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu)
{
  (void)sort;
  (void)enu;
}
