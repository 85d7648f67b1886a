#ifndef COURBETABLEPOINTS1D_H
#define COURBETABLEPOINTS1D_H

// Curve defined by a table of points (x, y, ...) in increasing x: the storage, the reading
// of the point block, the spacing check, the display and the restart tag check shared by
// the piecewise-linear, Lagrange and Hermite curves. Point is Coordonnee2 or Coordonnee3.

#include <iostream>
#include <list>
#include <sstream>
#include <string>

#include "containers/Tableau.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeLecture.h"
#include "functions/courbes/Courbe1D.h"

template <class Point>
class CourbeTablePoints1D : public Courbe1D
{
 public:
  // Complete when named, of a kind, and holding at least one point; otherwise prints the
  // curve at display level 1 and above.
  bool Complet_courbe() const override;

 protected:
  Tableau<Point> tabPoints;  // points, 1-based, x increasing
  int dernier_intervalle;    // interval found by the last search

  // No point.
  CourbeTablePoints1D(std::string nom, EnumCourbe1D typ)
      : Courbe1D(std::move(nom), typ), tabPoints(), dernier_intervalle(1)
  {
  }
  // Copies the name, the kind and the display level of any curve; no point.
  explicit CourbeTablePoints1D(const Courbe1D& Co) : Courbe1D(Co), tabPoints(), dernier_intervalle(1) {}
  CourbeTablePoints1D(const CourbeTablePoints1D&) = default;

  // Refuses consecutive abscissae closer than 1e-12 (ErrNouvelleDonnee(-1)).
  void VerifEspacement(const char* entete, const char* lieu) const;
  // Reads the name, the optional shifts decalageX_= / decalageY_=, then the block
  // Debut_des_coordonnees_des_points ... Fin_des_coordonnees_des_points, stores the points
  // (interval back to 1) and checks their spacing and their number (at least nb_mini).
  // sans_debut: text printed before the missing-block message; classe: the calling class,
  // named in the messages.
  void LecturePoints(const std::string& nom, UtilLecture* entreePrinc, const std::string& tag,
                     const char* sans_debut, const char* classe, const char* entete_espacement, int nb_mini);
  // Refuses, with its file and line, a point record whose components are not all finite
  // reals.
  void VerifComposantesLues(UtilLecture* entreePrinc, const std::string& tag);
  // The kind, the name and the points between the block keywords; titre follows the
  // opening keyword.
  void AffichePoints(const char* titre) const;
  // Reads the restart tag <balise>; another word prints and stops.
  static void VerifBaliseBI(std::istream& ent, const std::string& balise, const char* classe);
};

template <class Point>
bool CourbeTablePoints1D<Point>::Complet_courbe() const
{
  const bool ok = Complet_var() && tabPoints.Taille() > 0;
  if (!ok && ParaGlob::NiveauImpression() > 0)
  {
    std::cout << "\n ***** la courbe n'est pas complete ";
    Affiche();
  }
  return ok;
}

template <class Point>
void CourbeTablePoints1D<Point>::VerifEspacement(const char* entete, const char* lieu) const
{
  const int n = tabPoints.Taille();
  for (int i = 1; i < n; ++i)
    if (tabPoints(i + 1)(1) - tabPoints(i)(1) < ConstMath::pasmalpetit)
    {
      std::cout << entete << " la distance entre les abscisses de deux points consecutifs est"
                << " trop faible " << " \n points 1 : " << tabPoints(i + 1) << ", point 2 : "
                << tabPoints(i) << lieu << std::endl;
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
}

template <class Point>
void CourbeTablePoints1D<Point>::VerifComposantesLues(UtilLecture* entreePrinc, const std::string& tag)
{
  // "Coordonnee dim= n" and n finite reals, checked here so that a bad one is refused with
  // its place
  std::istringstream l(entreePrinc->ligne_filtree);
  std::string mot;
  int n = 0;
  l >> mot >> mot >> n;
  if (!l || n < 1 || n > 3)
    return;  // the point's own reading names it
  for (int k = 1; k <= n; ++k)
  {
    mot.clear();
    l >> mot;
    double x = 0.;
    if (!CoordonneeLecture::Reel(mot, x))
    {
      std::cout << "\n erreur en lecture des points de " << this->Designation() << " : la composante " << k << " sur "
                << n << (mot.empty() ? std::string(" manque") : " n'est pas un reel fini: " + mot) << ", fichier "
                << entreePrinc->Nom_fichier_courant() << " ligne " << entreePrinc->Numero_ligne_courante();
      ErreurLecture(entreePrinc, tag);
    }
  }
}

template <class Point>
void CourbeTablePoints1D<Point>::LecturePoints(const std::string& nom, UtilLecture* entreePrinc,
                                               const std::string& tag, const char* sans_debut,
                                               const char* classe, const char* entete_espacement, int nb_mini)
{
  LectureNom(nom, entreePrinc);
  Suivant_entete(entreePrinc);
  double dx = 0., dy = 0.;
  const std::string& ligne = entreePrinc->ligne_filtree;
  if (ligne.find("decalageX_=") != std::string::npos || ligne.find("decalageY_=") != std::string::npos)
  {
    if (ligne.find("decalageX_=") != std::string::npos)
      PaireRequise(entreePrinc, "decalageX_=", dx,
                   "\n erreur en lecture du decalage en x initiale   on attendait la chaine: decalageX_= et on a lue ",
                   tag, "");
    if (entreePrinc->ligne_filtree.find("decalageY_=") != std::string::npos)
      PaireRequise(entreePrinc, "decalageY_=", dy,
                   "\n erreur en lecture du decalage en y initiale   on attendait la chaine: decalageY_= et on a lue ",
                   tag, "");
    Suivant(entreePrinc, "les decalages de " + this->Designation());
  }
  // the keywords that open and close the points are words of their own
  std::string mot;
  *(entreePrinc->flot_donnee) >> mot;
  if (mot != "Debut_des_coordonnees_des_points")
  {
    std::cout << sans_debut << " la chaine : Debut_des_coordonnees_des_points n'est pas presente ";
    entreePrinc->MessageBuffer(" ");
    std::cout << "\n " << classe << "::LectureDonneesParticulieres " << "(UtilLecture * entreePrinc) "
              << std::endl;
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  Suivant(entreePrinc, "Debut_des_coordonnees_des_points");
  std::list<Point> lu;
  for (;;)
  {
    mot.clear();
    *(entreePrinc->flot_donnee) >> mot;
    // the stream is left after the end keyword: what follows it is the caller's
    if (mot == "Fin_des_coordonnees_des_points")
      break;
    if (mot != "Coordonnee")
    {
      std::cout << "\n erreur en lecture des points de " << this->Designation()
                << " : on attendait Coordonnee ou Fin_des_coordonnees_des_points et on a lu : " << mot
                << ", fichier " << entreePrinc->Nom_fichier_courant() << " ligne "
                << entreePrinc->Numero_ligne_courante();
      ErreurLecture(entreePrinc, tag);
    }
    VerifComposantesLues(entreePrinc, tag);
    entreePrinc->FlotDebutDonnee();
    Point p;
    *(entreePrinc->flot_donnee) >> p;
    p(1) += dx;
    p(2) += dy;
    VerifPointLu(entreePrinc, p, tag);
    lu.push_back(p);
    entreePrinc->NouvelleDonnee();
  }
  if (static_cast<int>(lu.size()) < nb_mini)
  {
    if (ParaGlob::Francais())
      std::cout << "\n erreur en lecture de " << this->Designation() << " (" << Nom_Courbe1D(typeCourbe) << ") : " << lu.size()
                << " point(s) lu(s) entre Debut_des_coordonnees_des_points et Fin_des_coordonnees_des_points,"
                << " il en faut au moins " << nb_mini;
    else
      std::cout << "\n error in reading the curve " << nom_ref << " (" << Nom_Courbe1D(typeCourbe) << ") : " << lu.size()
                << " point(s) read between Debut_des_coordonnees_des_points and Fin_des_coordonnees_des_points,"
                << " at least " << nb_mini << " are needed";
    entreePrinc->MessageBuffer(tag);
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  tabPoints.Change_taille(static_cast<int>(lu.size()));
  int i = 1;
  for (const Point& p : lu)
    tabPoints(i++) = p;
  dernier_intervalle = 1;
  const std::string lieu = std::string("\n ") + classe + "::LectureDonneesParticulieres (UtilLecture * entreePrinc) ";
  VerifEspacement(entete_espacement, lieu.c_str());
}

template <class Point>
void CourbeTablePoints1D<Point>::AffichePoints(const char* titre) const
{
  std::cout << "\n" << typeCourbe << " : nom_ref= " << nom_ref << "\n Debut_des_coordonnees_des_points" << titre;
  for (int i = 1; i <= tabPoints.Taille(); ++i)
    std::cout << tabPoints(i);
  std::cout << "\nFin_des_coordonnees_des_points ";
}

template <class Point>
void CourbeTablePoints1D<Point>::VerifBaliseBI(std::istream& ent, const std::string& balise, const char* classe)
{
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "<" + balise + ">", "\n erreur dans la verification du type de courbe lue "
                                           << "\n courbe en lecture: <" << balise << ">"
                                           << "\n " << classe << "::Lecture_base_info(... ");
}

#endif
