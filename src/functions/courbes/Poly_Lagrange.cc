#include "functions/courbes/Poly_Lagrange.h"

#include <iostream>

#include "frame/UtilLecture.h"
#include "frame/Verif.h"

namespace {
const CourbeSegments1D::Textes TEXTES = {"Poly_Lagrange", "courbe COURBE_POLY_LAGRANGE ", "COURBE_POLY_LAGRANGE"};
}  // namespace

Poly_Lagrange::Poly_Lagrange(std::string nom) : CourbeSegments1D(std::move(nom), COURBE_POLY_LAGRANGE, TEXTES) {}

Poly_Lagrange::Poly_Lagrange(const Tableau<Coordonnee2>& pt, std::string nom)
    : Poly_Lagrange(std::move(nom))
{
  tabPoints = pt;
  VerifEspacement("\n erreur en definition des points pour une COURBE_POLY_LAGRANGE ",
                  "\n Poly_Lagrange::Poly_Lagrange(Tableau <Coordonnee2> pt,string nom) ");
  CalculDerivees();
}

Poly_Lagrange::Poly_Lagrange(const Poly_Lagrange& Co) = default;

Poly_Lagrange::Poly_Lagrange(const Courbe1D& Co) : CourbeSegments1D(Co, TEXTES)
{
  KV_VERIF(Co.Type_courbe() == COURBE_POLY_LAGRANGE,
           "\n erreur dans le constructeur de copie pour une courbe COURBE_POLY_LAGRANGE"
               << " a partir d'une instance generale "
               << "\n Poly_Lagrange::Poly_Lagrange(const Courbe1D& Co) ");
  const Poly_Lagrange& C = static_cast<const Poly_Lagrange&>(Co);
  tabPoints = C.tabPoints;
  derivee_initiale = C.derivee_initiale;
  derivee_finale = C.derivee_finale;
}

Poly_Lagrange::~Poly_Lagrange() = default;

void Poly_Lagrange::Change_tabPoints(const Tableau<Coordonnee2>& pt)
{
  tabPoints = pt;
  dernier_intervalle = 1;
  VerifEspacement("\n erreur en definition des pointss pour une courbe poly COURBE_POLY_LAGRANGE ",
                  "\n Poly_Lagrange::Poly_Lagrange(Tableau <Coordonnee2> pt,string nom) ");
  CalculDerivees();
}

Courbe1D::ValDer2 Poly_Lagrange::Valeur_Et_der12(double)
{
  KV_ARRET("\n *** erreur pour l'instant pas implantee " << "\n Poly_Lagrange::Valeur_Et_der12(double x)");
}

double Poly_Lagrange::Der_sec(double) { KV_ARRET("\n *** erreur pour l'instant pas implantee "); }

void Poly_Lagrange::Affiche() const { AffichePoints(""); }

void Poly_Lagrange::LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc)
{
  LecturePoints(nom, entreePrinc, "**erreur1 Poly_Lagrange::LectureDonneesParticulieres**",
                "\n erreur en lecture des points pour une courbe poly lineaire ", "Poly_Lagrange",
                "\n erreur en definition des points pour une courbe COURBE_POLY_LAGRANGE ", 2);
  CalculDerivees();
}

void Poly_Lagrange::Info_commande_Courbes1D(UtilLecture& entreePrinc)
{
  std::ostream* s = SortieInfo(entreePrinc);
  if (s == nullptr)
    return;
  *s << "\n#............................................"
     << "\n# exemple de definition d'une courbe COURBE_POLY_LAGRANGE|"
     << "\n#"
     << "\n courbe_de_charge    COURBE_POLY_LAGRANGE  # nom de la courbe puis le type de la courbe"
     << "\n      # def des points constituants la courbe "
     << "\n          Debut_des_coordonnees_des_points"
     << "\n           Coordonnee dim= 2 0. 1. # chaque point est defini par le mot cle Coordonnee"
     << "\n           Coordonnee dim= 2 1. 1. # puis la dimension, ici 2 , puis l'absisse et l'ordonnee"
     << "\n          Fin_des_coordonnees_des_points "
     << "\n#   Il est egalement possible d'introduire un decalage en x et y. Le decalage en x "
     << "\n#   est soustrait a la valeur courante de x, tandis que le decalage en y est ajoute "
     << "\n#   a la valeur finale de la fonction. Autre exemple de syntaxe avec decalage "
     << "\n courbe_2    COURBE_POLY_LAGRANGE  # nom de la courbe puis le type de la courbe"
     << "\n      decalageX_= 10. decalageY_= 3. "
     << "\n      # def des points constituants la courbe "
     << "\n          Debut_des_coordonnees_des_points"
     << "\n           Coordonnee dim= 2 0. 0. "
     << "\n           Coordonnee dim= 2 1. 0.5  "
     << "\n          Fin_des_coordonnees_des_points " << std::endl;
}
