/*
 * Holds the parameters of trigonometric curves ampli*f(alph*x+bet) limited to a range [a, b], with
 * their input, display and restart record. The function itself is not applied here: Angle supplies
 * its argument, with x brought back into the range. Degrees are turned into radians once, at the
 * end of the data reading, so Angle and the restart record work with the converted alph and bet.
 * Every parameter has a usable default, and a kind differs here only by its names in textes.
 */
#include "functions/courbes/CourbeTrigo1D.h"

#include <iomanip>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"

// The bounds start at minus and plus ConstMath::tresgrand, which stands for an unlimited range;
// the other defaults make the argument x itself, in radians.
CourbeTrigo1D::CourbeTrigo1D(std::string nom, EnumCourbe1D typ, const Textes& tex)
    : CourbeAnalytique1D(std::move(nom), typ), a(-ConstMath::tresgrand), b(ConstMath::tresgrand), en_degre(false),
      ampli(1.), alph(1.), bet(0.), textes(&tex)
{
}

CourbeTrigo1D::CourbeTrigo1D(const Courbe1D& Co, EnumCourbe1D typ, const Textes& tex)
    : CourbeAnalytique1D(Co), a(-ConstMath::tresgrand), b(ConstMath::tresgrand), en_degre(false), ampli(1.),
      alph(1.), bet(0.), textes(&tex)
{
  // Must come before the static_cast, which is valid only if Co really is a curve of this family.
  // The names in textes come from the argument, not from Co.
  VerifType(Co, typ, std::string("\n erreur dans le constructeur de copie pour une courbe ") + tex.classe + " ",
            std::string("\n ") + tex.classe + "::" + tex.classe + "(const Courbe1D& Co) ");
  const CourbeTrigo1D& C = static_cast<const CourbeTrigo1D&>(Co);
  a = C.a;
  b = C.b;
  en_degre = C.en_degre;
  ampli = C.ampli;
  alph = C.alph;
  bet = C.bet;
}

// Clamping x gives a constant argument beyond each bound, while dedans tells the caller that x was
// outside. With a = 0, b = 1, alph = 3, bet = 0.5, x = 0.5 gives 2 and true, and x = 2 is taken as
// 1 and gives 3.5 and false. The bounds themselves count as inside. NaN passes through unclamped,
// with dedans false.
double CourbeTrigo1D::Angle(double x, bool& dedans) const
{
  dedans = a <= x && x <= b;
  const double X = (x < a) ? a : ((x > b) ? b : x);
  return alph * X + bet;
}

bool CourbeTrigo1D::Complet_courbe() const
{
  // No parameter is tested, since each one has a default that can be used as it is.
  return Complet_var();
}

void CourbeTrigo1D::Affiche() const
{
  std::cout << "\n " << textes->classe << ": nom_ref= " << nom_ref << " " << "\n a=" << a << " b= " << b << " " << " ampli= " << ampli << " alph= " << alph << " bet= " << bet << (en_degre ? " en_degre " : " en_radian ");
}

void CourbeTrigo1D::LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc)
{
  LectureNom(nom, entreePrinc);
  Suivant_entete(entreePrinc);
  const std::string tag = std::string("**") + textes->classe + "::LectureDonneesParticulieres**";
  // The calls set the order in which the optional keywords are taken: a, b, ampli, alph, bet, then
  // en_degre_.
  PaireOptionnelle(entreePrinc, "a=", a, "\n erreur en lecture du coefficient a , on attendait le mot cle: a=", tag);
  PaireOptionnelle(entreePrinc, "b=", b, "\n erreur en lecture du coefficient b , on attendait le mot cle: b=", tag);
  PaireOptionnelle(entreePrinc, "ampli=", ampli, "\n erreur en lecture du coefficient ampli , on attendait le mot cle: ampli=", tag);
  PaireOptionnelle(entreePrinc, "alph=", alph, "\n erreur en lecture du coefficient alph , on attendait le mot cle: alph=", tag);
  PaireOptionnelle(entreePrinc, "bet=", bet, "\n erreur en lecture du coefficient bet , on attendait le mot cle: bet=", tag);
  if (entreePrinc->ligne_filtree.find("en_degre_") != std::string::npos)
  {
    std::string mot;
    *(entreePrinc->flot_donnee) >> mot;
    // The test above only finds the text somewhere in the line; this one makes sure that it is the
    // next word in the stream, alone and at its place.
    if (mot != "en_degre_")
    {
      std::cout << "\n erreur en lecture du coefficient en_degre_ , on attendait le mot cle: en_degre_" << " et on a lue : " << mot;
      ErreurLecture(entreePrinc, tag);
    }
    en_degre = true;
  }
  if (en_degre)
  {
    // Converting the coefficients lets x stay in degrees, and a and b with it, so the bounds are
    // not scaled. alph = 3 becomes about 0.05236 and bet = 0.5 about 0.00873. This must follow the
    // reading of both, and it also applies to a default alph: x = 90 then gives Pi/2.
    alph *= ConstMath::Pi / 180.;
    bet *= ConstMath::Pi / 180.;
  }
}

void CourbeTrigo1D::Ecriture_base_info(std::ostream& sort, int cas)
{
  if (cas != 1)
    return;
  sort << std::setprecision(ParaGlob::NbdigdoCA());
  // alph and bet are written as stored, already in radians when en_degre is set.
  sort << " " << textes->classe << " " << "  a= " << a << " b= " << b << " en_degre= " << en_degre << " ampli= " << ampli << " alph= " << alph << " bet= " << bet << " ";
}

void CourbeTrigo1D::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  std::string mot;
  ent >> mot;
  const std::string qui = std::string("\n ") + textes->classe + "::Lecture_base_info(... ";
  KV_VERIF(mot == textes->classe, "\n erreur dans la vérification du type de courbe lue " << qui);
  // Values are taken by position, each mot skipping one label, so the order must match
  // Ecriture_base_info. No conversion follows even if en_degre is true: a second one would scale
  // alph and bet by Pi/180 again.
  ent >> mot >> a >> mot >> b >> mot >> en_degre >> mot >> ampli >> mot >> alph >> mot >> bet;
  VerifLectureBI(ent, qui);
}

void CourbeTrigo1D::Info_commande_Courbes1D(UtilLecture& entreePrinc)
{
  std::ostream* s = SortieInfo(entreePrinc);
  // A null stream means there is nowhere to write the example.
  if (s == nullptr)
    return;
  *s << "\n#............................................"
     << "\n# exemple de definition d'une courbe " << textes->classe << " ( f(x) = ampli*" << textes->fonction
     << "(alph*x+beta)   |"
     << "\n#    les parametres (tous optionnels) de la courbe sont (ordre a respecter) :  "
     << "\n#     . une limite inferieur pour x, ex: a= -1 , par defaut= -l'infini "
     << "\n#     . une limite superieur pour x, ex: b= 4  , par defaut= +l'infini "
     << "\n#     . le coeff ampli, ex: ampli= 2.  , par defaut= 1.  "
     << "\n#     . le coeff alph, ex: alph= 3., par defaut= 1.  "
     << "\n#     . le coeff beta, ex: bet= 0.5, par defaut= 0.  "
     << "\n#     . x en radian (valeur par defaut) ou en degre (presence d'un mot cle) "
     << "\n#                                          ex: en_degre_ "
     << "\n#      exemple complet "
     << "\n courbe_monte   " << textes->mot_cle << "  # nom de la courbe puis le type de la courbe "
     << "\n      # def des coeff de la courbe= mini et maxi de x "
     << "\n      # pour x < a => f=f(a), pour x>b => f=f(b)"
     << "\n      # a et b sont facultatif, par defaut = -l'infini et + l'infini "
     << "\n      a= 0. b= 1. ampli= 2. alph= 3. bet= 0.5 en_degre_ "
     << std::endl;
}

void CourbeTrigo1D::SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu)
{
  (void)sort;
  (void)enu;
}
