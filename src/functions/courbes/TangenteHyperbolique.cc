#include "functions/courbes/TangenteHyperbolique.h"

#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"

TangenteHyperbolique::TangenteHyperbolique(std::string nom) : CourbeAnalytique1D(std::move(nom), COURBE_TANH), a(0.), b(1.), c(0.), d(1.) {}

TangenteHyperbolique::TangenteHyperbolique(const Courbe1D& Co) : CourbeAnalytique1D(Co), a(0.), b(1.), c(0.), d(1.)
{
  VerifType(Co, COURBE_TANH, "\n erreur dans le constructeur de copie pour une courbe COURBE_TANH ", "\n TangenteHyperbolique::TangenteHyperbolique(const Courbe1D& Co) ");
  const TangenteHyperbolique& C = static_cast<const TangenteHyperbolique&>(Co);
  a = C.a;
  b = C.b;
  c = C.c;
  d = C.d;
}

TangenteHyperbolique::~TangenteHyperbolique() = default;

Courbe1D::ValDer2 TangenteHyperbolique::Calcul(double x, bool& dedans) const
{
  dedans = true;
  const double u = (x - c) / d, t = std::tanh(u), ch = std::cosh(u);
  const double fp = b / (d * ch * ch);
  return {a + b * t, fp, -(2. / d) * t * fp};
}

bool TangenteHyperbolique::Complet_courbe() const
{
  const bool ok = Complet_var();
  if (!ok && ParaGlob::NiveauImpression() > 0)
  {
    std::cout << "\n ***** la courbe n'est pas complete ";
    Affiche();
  }
  return ok;
}

void TangenteHyperbolique::Affiche() const
{
  std::cout << "\n TangenteHyperbolique: nom_ref= " << nom_ref << "\n  a= " << a << " b= " << b << " c= " << c << " d= " << d;
}

void TangenteHyperbolique::LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc)
{
  LectureNom(nom, entreePrinc);
  Suivant_entete(entreePrinc);
  const char* const lieu = "\n TangenteHyperbolique::LectureDonneesParticulieres (UtilLecture * entreePrinc) ";

  {
    std::string mot;
    *(entreePrinc->flot_donnee) >> mot;
    if (mot != "a=")
    {
      std::cout << "\n erreur en lecture du coefficient a, on attendait le mot cle a= et on a lue " << mot << lieu << std::endl;
      ErreurLecture(entreePrinc, "**erreur1, TangenteHyperbolique::LectureDonneesParticulieres **");
    }
    a = LitReel(entreePrinc, "a=", "**erreur1, TangenteHyperbolique::LectureDonneesParticulieres **");
  }

  {
    std::string mot;
    *(entreePrinc->flot_donnee) >> mot;
    if (mot != "b=")
    {
      std::cout << "\n erreur en lecture du coefficient b, on attendait le mot cle b= et on a lue " << mot << lieu << std::endl;
      ErreurLecture(entreePrinc, "**erreur2, TangenteHyperbolique::LectureDonneesParticulieres **");
    }
    b = LitReel(entreePrinc, "b=", "**erreur2, TangenteHyperbolique::LectureDonneesParticulieres **");
  }

  {
    std::string mot;
    *(entreePrinc->flot_donnee) >> mot;
    if (mot != "c=")
    {
      std::cout << "\n erreur en lecture du coefficient c, on attendait le mot cle c= et on a lue " << mot << lieu << std::endl;
      ErreurLecture(entreePrinc, "**erreur3, TangenteHyperbolique::LectureDonneesParticulieres **");
    }
    c = LitReel(entreePrinc, "c=", "**erreur3, TangenteHyperbolique::LectureDonneesParticulieres **");
  }

  {
    std::string mot;
    *(entreePrinc->flot_donnee) >> mot;
    if (mot != "d=")
    {
      std::cout << "\n erreur en lecture du coefficient d, on attendait le mot cle d= et on a lue " << mot << lieu << std::endl;
      ErreurLecture(entreePrinc, "**erreur4, TangenteHyperbolique::LectureDonneesParticulieres **");
    }
    d = LitReel(entreePrinc, "d=", "**erreur4, TangenteHyperbolique::LectureDonneesParticulieres **");
  }
      if (std::fabs(d) < ConstMath::trespetit)
      {
        std::cout << "\n erreur en lecture du coefficient d lu, il est trop petit donc nul= " << d << " -> division par zero " << lieu << std::endl;
        ErreurLecture(entreePrinc, "**erreur5, TangenteHyperbolique::LectureDonneesParticulieres **");
      }
}

void TangenteHyperbolique::Ecriture_base_info(std::ostream& sort, int cas)
{
  if (cas != 1)
    return;
  sort << std::setprecision(ParaGlob::NbdigdoCA());
  sort << " TangenteHyperbolique " << "  a= " << a << "  b= " << b << " c= " << c << " d= " << d << " ";
}

void TangenteHyperbolique::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "TangenteHyperbolique", "\n erreur dans la vérification du type de courbe lue " << "\n TangenteHyperbolique::Lecture_base_info(... ");
  ent >> mot >> a >> mot >> b >> mot >> c >> mot >> d;
  VerifLectureBI(ent, "\n TangenteHyperbolique::Lecture_base_info(... ");
}

void TangenteHyperbolique::Info_commande_Courbes1D(UtilLecture& entreePrinc)
{
  std::ostream* s = SortieInfo(entreePrinc);
  if (s == nullptr)
    return;
  *s << "\n#............................................"
     << "\n# exemple de definition d'une courbe COURBE_TANH "
     << " ( f(x) = a + b * tanh( (x-c)/d)  "
     << "\n courbe_tanh   COURBE_TANH  # nom de la courbe puis le type de la courbe"
     << "\n      # def des coeff de la courbe COURBE_TANH "
     << "\n      a= 100.  b= -32. c= 295. d= 22.  "
     << std::endl;
}

void TangenteHyperbolique::SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu)
{
  if (enu > XML_IO_ELEMENT_FINI)
    std::cout << "\n *** attention cas non pris en compte pour le moment " << " XML_TYPE_GLOBAUX= " << enu
              << " TangenteHyperbolique::SchemaXML_Courbes1D(ostream& ,const Enum_IO_XML enu) " << std::endl;
  (void)sort;
}
