/*
 * Reads a piecewise-linear curve given as x y pairs between two keywords and stores it in the
 * point table inherited from CourbePolyLineaire1D. The number of points is known only at the
 * closing word, so the pairs go first into a list, from which the table is sized and filled. The
 * spacing check and the computation of the derivatives then work on that table.
 */
#include "functions/courbes/Cpl1D.h"

#include <iostream>
#include <list>
#include <sstream>

#include "frame/UtilLecture.h"
#include "frame/Verif.h"

Cpl1D::Cpl1D(std::string nom) : CourbePolyLineaire1D(std::move(nom), CPL1D) {}

namespace {
// Hands back the curve it receives, so that the check can run in the initialiser list, before the
// base class is built.
const Courbe1D& VerifCpl(const Courbe1D& Co)
{
  // The general polyline kind is accepted as well, since Cpl1D adds no data of its own.
  KV_VERIF(Co.Type_courbe() == CPL1D || Co.Type_courbe() == COURBEPOLYLINEAIRE_1_D,
           "\n erreur dans le constructeur de copie pour une courbe poly linéaire "
               << " à partir d'une instance générale " << "\n Cpl1D::Cpl1D(const Courbe1D& Co) ");
  return Co;
}
}  // namespace

Cpl1D::Cpl1D(const Courbe1D& Co) : CourbePolyLineaire1D(VerifCpl(Co)) {}

Cpl1D::~Cpl1D() = default;

void Cpl1D::LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc)
{
  LectureNom(nom, entreePrinc);
  std::istream& flot = *(entreePrinc->flot_donnee);
  std::string mot;
  flot >> mot;
  if (mot != "DdlP")
  {
    std::cout << "\n erreur en lecture des points pour une courbe poly lineaire "
              << " on attendait la chaine : DdlP " << "\n Cpl1D::LectureDonneesParticulieres "
              << "(UtilLecture * entreePrinc) " << std::endl;
    ErreurLecture(entreePrinc, "** erreur  **");
  }
  std::list<Coordonnee2> lu;
  for (;;)
  {
    // At the end of the stream the extraction leaves the string untouched; without this reset the
    // previous word would be seen again instead of an empty one.
    mot.clear();
    flot >> mot;
    if (mot.empty())
    {
      std::cout << "\n erreur en lecture des points de la courbe poly lineaire simplifie "
                << "\n Cpl1D::LectureDonneesParticulieres(.. ";
      ErreurLecture(entreePrinc, "** erreur2  **");
    }
    if (mot == "FdlP")
      break;
    double x = 0., y = 0.;
    std::string mot_y;
    // In "DdlP 0. 1. 2. FdlP" the closing word is taken as the y that goes with 2. and is refused
    // as not being a number.
    flot >> mot_y;
    // a word that is no number is refused rather than taken as 0
    if (!EstUnReel(mot, x) || !EstUnReel(mot_y, y))
    {
      std::cout << "\n erreur en lecture des points de la courbe poly lineaire simplifie "
                << "\n Cpl1D::LectureDonneesParticulieres(.. ";
      ErreurLecture(entreePrinc, mot_y.empty() ? "** erreur2  **" : "** erreur1  **");
    }
    lu.emplace_back(x, y);
  }
  tabPoints.Change_taille(static_cast<int>(lu.size()));
  int i = 1;
  for (const Coordonnee2& p : lu)
    tabPoints(i++) = p;
  // Restarts at the first interval, so that no index from an earlier, longer table survives.
  dernier_intervalle = 1;
  try
  {
    // A spacing error is thrown as ErrNouvelleDonnee and caught below, so that it is reported
    // through ErreurLecture like the other input errors.
    VerifEspacement("\n erreur en définition des points pour une courbe poly lineaire ",
                    "\n Cpl1D::LectureDonneesParticulieres (UtilLecture * entreePrinc) ");
  }
  catch (UtilLecture::ErrNouvelleDonnee&)
  {
    ErreurLecture(entreePrinc, "** erreur  **");
  }
  CalculDerivees();
}

void Cpl1D::Info_commande_Courbes1D(UtilLecture& entreePrinc)
{
  std::ostream* s = SortieInfo(entreePrinc);
  if (s == nullptr)
    return;
  *s << "\n# ...................................................................................."
     << "\n# |         exemple de definition d'une courbe polylineaire simplifiee               |"
     << "\n# |cc1: nom de la courbe, CPL1D: type de la courbe, Ddcp: debut de lecture des points|"
     << "\n# |puis n couple de x et y, puis FdlP: fin de lecture des points,                    |"
     << "\n# |toutes les informations sur une seule ligne !                                     |"
     << "\n# ...................................................................................."
     << "\n cc1  CPL1D DdlP 0.  1.  1.  1.  FdlP " << std::endl;
}

void Cpl1D::SchemaXML_Courbes1D(std::ostream&, Enum_IO_XML) {}
