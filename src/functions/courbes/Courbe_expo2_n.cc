#include "functions/courbes/Courbe_expo2_n.h"

#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "geometry/Sqr.h"

Courbe_expo2_n::Courbe_expo2_n(std::string nom) : CourbeAnalytique1D(std::move(nom), COURBE_EXPO2_N), alpha(-ConstMath::tresgrand), n(1.), gamma(0.) {}

Courbe_expo2_n::Courbe_expo2_n(const Courbe1D& Co) : CourbeAnalytique1D(Co), alpha(-ConstMath::tresgrand), n(1.), gamma(0.)
{
  VerifType(Co, COURBE_EXPO2_N, "\n erreur dans le constructeur de copie pour une courbe COURBE_EXPO2_N ", "\n Courbe_expo2_n::Courbe_expo2_n(const Courbe1D& Co) ");
  const Courbe_expo2_n& C = static_cast<const Courbe_expo2_n&>(Co);
  alpha = C.alpha;
  n = C.n;
  gamma = C.gamma;
}

Courbe_expo2_n::~Courbe_expo2_n() = default;

Courbe1D::ValDer2 Courbe_expo2_n::Calcul(double x, bool& dedans) const
{
  dedans = true;
  const double B = gamma + alpha * x * x, d = 2. * alpha * x;
  return {std::pow(B, n), d * n * std::pow(B, n - 1.),
          n * (n - 1.) * d * d * std::pow(B, n - 2.) + 2. * alpha * n * std::pow(B, n - 1.)};
}

bool Courbe_expo2_n::Complet_courbe() const
{
  const bool ok = Complet_var() && !(alpha == -ConstMath::tresgrand);
  if (!ok && ParaGlob::NiveauImpression() > 0)
  {
    std::cout << "\n ***** la courbe n'est pas complete ";
    Affiche();
  }
  return ok;
}

void Courbe_expo2_n::Affiche() const
{
  std::cout << "\n Courbe_expo2_n: nom_ref= " << nom_ref << "\n alpha=" << alpha << " n= " << n << " gamma= " << gamma;
}

void Courbe_expo2_n::LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc)
{
  LectureNom(nom, entreePrinc);
  entreePrinc->NouvelleDonnee();
  const std::string tag = "**Courbe_expo2_n::LectureDonneesParticulieres**";
  PaireRequise(entreePrinc, "gamma=", gamma, "\n erreur en lecture du coefficient gamma , on attendait le mot cle: gamma=", tag);
  PaireRequise(entreePrinc, "alpha=", alpha, "\n erreur en lecture du coefficient alpha , on attendait le mot cle: alpha=", tag);
  PaireRequise(entreePrinc, "n=", n, "\n erreur en lecture de l'exposant n , on attendait le mot cle: n=", tag);
}

void Courbe_expo2_n::Ecriture_base_info(std::ostream& sort, int cas)
{
  if (cas != 1)
    return;
  sort << std::setprecision(ParaGlob::NbdigdoCA());
  sort << " Courbe_expo2_n " << "  gamma= " << gamma << " alpha= " << alpha << " n= " << n;
}

void Courbe_expo2_n::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "Courbe_expo2_n", "\n erreur dans la vérification du type de courbe lue " << "\n Courbe_expo2_n::Lecture_base_info(... ");
  ent >> mot >> gamma >> mot >> alpha >> mot >> n;
  VerifLectureBI(ent, "\n Courbe_expo2_n::Lecture_base_info(... ");
}

void Courbe_expo2_n::Info_commande_Courbes1D(UtilLecture& entreePrinc)
{
  std::ostream* s = SortieInfo(entreePrinc);
  if (s == nullptr)
    return;
  *s << "\n#............................................"
     << "\n# exemple de definition d'une courbe COURBE_EXPO2_N ( f(x) = (gamma + alpha * x*x)**n )|"
     << "\n#"
     << "\n courbe_monte   COURBE_EXPO2_N  # nom de la courbe puis le type de la courbe"
     << "\n      # def des coeff de la courbe COURBE_EXPO2_N "
     << "\n      gamma= 10. alpha= -2. n= 1.3"
     << std::endl;
}

void Courbe_expo2_n::SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu)
{
  (void)sort;
  (void)enu;
}
