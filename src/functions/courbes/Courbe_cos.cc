#include "functions/courbes/Courbe_cos.h"

#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"

Courbe_cos::Courbe_cos(std::string nom) : CourbeAnalytique1D(std::move(nom), COURBE_COS), a(-ConstMath::tresgrand), b(ConstMath::tresgrand), en_degre(false), ampli(1.), alph(1.), bet(0.) {}

Courbe_cos::Courbe_cos(const Courbe1D& Co) : CourbeAnalytique1D(Co), a(-ConstMath::tresgrand), b(ConstMath::tresgrand), en_degre(false), ampli(1.), alph(1.), bet(0.)
{
  VerifType(Co, COURBE_COS, "\n erreur dans le constructeur de copie pour une courbe Courbe_cos ", "\n Courbe_cos::Courbe_cos(const Courbe1D& Co) ");
  const Courbe_cos& C = static_cast<const Courbe_cos&>(Co);
  a = C.a;
  b = C.b;
  en_degre = C.en_degre;
  ampli = C.ampli;
  alph = C.alph;
  bet = C.bet;
}

Courbe_cos::~Courbe_cos() = default;

Courbe1D::ValDer2 Courbe_cos::Calcul(double x, bool& dedans) const
{
  dedans = a <= x && x <= b;
  const double X = (x < a) ? a : ((x > b) ? b : x);
  const double c = std::cos(alph * X + bet), s = std::sin(alph * X + bet);
  return {ampli * c, -ampli * alph * s, -alph * alph * ampli * c};
}

bool Courbe_cos::Complet_courbe() const
{
  return Complet_var();
}

void Courbe_cos::Affiche() const
{
  std::cout << "\n Courbe_cos: nom_ref= " << nom_ref << " " << "\n a=" << a << " b= " << b << " " << " ampli= " << ampli << " alph= " << alph << " bet= " << bet << (en_degre ? " en_degre " : " en_radian ");
}

void Courbe_cos::LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc)
{
  LectureNom(nom, entreePrinc);
  entreePrinc->NouvelleDonnee();
  const std::string tag = "**Courbe_cos::LectureDonneesParticulieres**";
  PaireOptionnelle(entreePrinc, "a=", a, "\n erreur en lecture du coefficient a , on attendait le mot cle: a=", tag);
  PaireOptionnelle(entreePrinc, "b=", b, "\n erreur en lecture du coefficient b , on attendait le mot cle: b=", tag);
  PaireOptionnelle(entreePrinc, "ampli=", ampli, "\n erreur en lecture du coefficient ampli , on attendait le mot cle: ampli=", tag);
  PaireOptionnelle(entreePrinc, "alph=", alph, "\n erreur en lecture du coefficient alph , on attendait le mot cle: alph=", tag);
  PaireOptionnelle(entreePrinc, "bet=", bet, "\n erreur en lecture du coefficient bet , on attendait le mot cle: bet=", tag);
  if (entreePrinc->ligne_filtree.find("en_degre_") != std::string::npos)
  {
    std::string mot;
    *(entreePrinc->flot_donnee) >> mot;
    if (mot != "en_degre_")
    {
      std::cout << "\n erreur en lecture du coefficient en_degre_ , on attendait le mot cle: en_degre_" << " et on a lue : " << mot;
      ErreurLecture(entreePrinc, tag);
    }
    en_degre = true;
  }
  if (en_degre)
  {
    alph *= ConstMath::Pi / 180.;
    bet *= ConstMath::Pi / 180.;
  }
}

void Courbe_cos::Ecriture_base_info(std::ostream& sort, int cas)
{
  if (cas != 1)
    return;
  sort << std::setprecision(ParaGlob::NbdigdoCA());
  sort << " Courbe_cos " << "  a= " << a << " b= " << b << " en_degre= " << en_degre << " ampli= " << ampli << " alph= " << alph << " bet= " << bet << " ";
}

void Courbe_cos::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "Courbe_cos", "\n erreur dans la vérification du type de courbe lue " << "\n Courbe_cos::Lecture_base_info(... ");
  ent >> mot >> a >> mot >> b >> mot >> en_degre >> mot >> ampli >> mot >> alph >> mot >> bet;
  VerifLectureBI(ent, "\n Courbe_cos::Lecture_base_info(... ");
}

void Courbe_cos::Info_commande_Courbes1D(UtilLecture& entreePrinc)
{
  std::ostream* s = SortieInfo(entreePrinc);
  if (s == nullptr)
    return;
  *s << "\n#............................................"
     << "\n# exemple de definition d'une courbe Courbe_cos ( f(x) = ampli*cos(alph*x+beta)   |"
     << "\n#    les parametres (tous optionnels) de la courbe sont (ordre a respecter) :  "
     << "\n#     . une limite inferieur pour x, ex: a= -1 , par defaut= -l'infini "
     << "\n#     . une limite superieur pour x, ex: b= 4  , par defaut= +l'infini "
     << "\n#     . le coeff ampli, ex: ampli= 2.  , par defaut= 1.  "
     << "\n#     . le coeff alph, ex: alph= 3., par defaut= 1.  "
     << "\n#     . le coeff beta, ex: bet= 0.5, par defaut= 0.  "
     << "\n#     . x en radian (valeur par defaut) ou en degre (presence d'un mot cle) "
     << "\n#                                          ex: en_degre_ "
     << "\n#      exemple complet "
     << "\n courbe_monte   COURBE_COS  # nom de la courbe puis le type de la courbe "
     << "\n      # def des coeff de la courbe= mini et maxi de x "
     << "\n      # pour x < a => f=f(a), pour x>b => f=f(b)"
     << "\n      # a et b sont facultatif, par defaut = -l'infini et + l'infini "
     << "\n      a= 0. b= 1. ampli= 2. alph= 3. bet= 0.5 en_degre_ "
     << std::endl;
}

void Courbe_cos::SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu)
{
  (void)sort;
  (void)enu;
}
