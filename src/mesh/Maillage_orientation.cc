// Orientation of the elements of one mesh: each element's own rule, the propagation from a
// reference element (Maillage_orientation_mitoyens.cc), or the surface elements of an
// element reference turned away from (toward) a point.

#include <exception>
#include <iostream>
#include <string>

#include "containers/Tableau.h"
#include "elements/Element.h"
#include "enums/Enum_geom.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Util_chaines.h"
#include "geometry/Coordonnee.h"
#include "geometry/Util.h"
#include "geometry/Vecteur.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "nodes/Reference.h"
#include "nodes/ReferenceNE.h"

// Reorients the elements of one mesh according to a case number. Cases 1 and -1 hand the number to
// each element, case 2 starts the dialogue on neighbouring elements, and case 3 asks for a
// reference point, an optional inversion and an element reference. Once point and zone are both
// given, case 3 compares the normal of each surface element of the zone with the direction from
// the point to its centre, and turns those on the wrong side. Cases 2 and 3 dereference lesRef,
// which must then not be null; another case number ends in Sortie.
void Maillage::Modif_orientation_element(int cas_orientation, LesReferences* lesRef)
{
  switch (cas_orientation)
  {
    case 1:
    case -1:
      for (int i = 1; i <= tab_element.Taille(); ++i)
        tab_element(i)->Modif_orient_elem(cas_orientation);
      break;
    case 2: Orientation_mitoyens_dialogue(*lesRef); break;
    case 3: Orientation_via_rayon_dialogue(*lesRef); break;
    default:
      std::cout << "\n error: case of an orientation not envisaged : cas_orientation= " << cas_orientation
                << "\n Maillage::Modif_orientation_element(... ";
      Sortie(1);
  }
}

void Maillage::Orientation_via_rayon_dialogue(LesReferences& lesRef)
{
  std::cout << "\n processing of the mesh : " << nomDuMaillage << " nB= " << idmail
            << "\n this re-orientation of elements can be applied only for shell and membrane elements"
            << " the other elements are ignored. ";
  if (ParaGlob::Dimension() != 3)
  {
    std::cout << "\n erreur *** pour l'instant, cette fonction d'orientation ne fonctionne qu'en dimension 3 "
              << std::endl;
    Sortie(2);
  }
  // Answers gathered by the menu. avec_G(k) means that coordinate k of the point follows the
  // centre of each facet; point(k) is then unused. Inversion is optional and off by default, while
  // point and zone must both be given before the treatment can start.
  Tableau<bool> avec_G(3, false);
  Coordonnee point(3);
  bool inverse = false;
  std::string zone = "_";
  bool point_defini = false, zone_definie = false;
  std::string choix = "_";
  while (Minuscules(choix) != "f" && Minuscules(choix) != "0")
  {
    try
    {
      std::cout << "\n (0 ou f)  (fin normal avant traitement)   "
                << "\n (1)  definition du point de reference     "
                << "\n (2)  inversion eventuelle de sens "
                << "\n (3)  definition de la zone a traiter "
                << "\n (4)  arret du processus (sans traitement)  "
                << "\n (5)  affichage de la liste des ref existantes (pour info) "
                << "\n (6)  affichage min max sur x y z pour info "
                << "\n  ";
      choix = lect_return_defaut(false, "f");
      const std::string mini = Minuscules(choix);
      if (mini == "f" || mini == "0")
      {
        // This break leaves the menu loop, not a switch, and is the way to the treatment at the
        // end.
        if (point_defini && zone_definie)
          break;
        std::cout << "\n la mise en donnee n'est pas complete ! ";
        if (!point_defini)
          std::cout << " vous devez renseigner le (1) " << std::endl;
        if (!zone_definie)
          std::cout << " vous devez renseigner le (3) " << std::endl;
        // Without this reset the loop condition would see the f or 0 just typed and start the
        // treatment with incomplete data.
        choix = "_";
        if (FinEntreeConsole())
        {
          // nothing more will come: the data stay incomplete, nothing is treated
          std::cout << "\n fin des donnees au clavier, pas de traitement de re-orientation !! " << std::endl;
          return;
        }
        continue;
      }
      const int num = ChangeEntier(choix);
      // 0 was handled above, so the switch receives 1 to 6, unless the text is another spelling of
      // zero such as 00, which falls into the default and shows the menu again.
      if (num < 0 || num > 6)
      {
        std::cout << "\n Erreur on attendait un entier entre 0 et 6 !!, "
                  << "\n redonnez une bonne valeur"
                  << "\n ou taper f ou 0 pour arreter le programme et valider les choix "
                  << "\n mauvais choix !! recommencez ! ";
        continue;
      }
      switch (num)
      {
        case 1:
        {
          std::cout << "\n\n definition du point de reference \n";
          const char* const questions[3] = {
              "\n coord x du point ou XG pour utiliser le x du G de la facette ? ",
              "\n coord y du point ou YG pour utiliser le y du G de la facette ? ",
              "\n coord z du point ou ZG pour utiliser le z du G de la facette ? "};
          const char* const mots[3] = {"XG", "YG", "ZG"};
          for (int k = 0; k < 3; ++k)
          {
            std::cout << questions[k];
            const std::string rep = lect_chaine();
            std::cout << " valeur lue " << rep << std::endl;
            // The comparison is exact: XG in capitals selects the centre, whereas xg is passed on
            // to be read as a number.
            avec_G(k + 1) = (rep == mots[k]);
            point(k + 1) = avec_G(k + 1) ? 0. : ChangeReel(rep);
          }
          // Set after the third coordinate, so a first definition interrupted by an exception
          // doesn't count as a point.
          point_defini = true;
          break;
        }
        case 2:
        {
          std::cout << "\n inversion eventuelle du sens rep o ou n ";
          const std::string rep = lect_chaine();
          std::cout << " valeur lue " << rep << std::endl;
          const std::string m = Minuscules(rep);
          // An answer other than o or n leaves the former choice in place.
          if (m == "o")
            inverse = true;
          else if (m == "n")
            inverse = false;
          break;
        }
        case 3:
        {
          std::cout << "\n definition de la zone a traiter \n"
                    << "\n donner la reference des elements a traiter ? ";
          const std::string rep = lect_chaine();
          std::cout << " valeur lue " << rep << std::endl;
          if (!lesRef.Existe(rep, idmail))
          {
            std::cout << "\n *** cette reference n'existe pas !! " << std::endl;
            // An unknown name also cancels a zone accepted earlier, so f is refused until a valid
            // one is given.
            zone_definie = false;
          }
          else
          {
            zone = rep;
            zone_definie = true;
          }
          break;
        }
        case 4:
          std::cout << "\n fin du processus, pas de traitement de re-orientation !! ";
          return;
        case 5:
          std::cout << "\n affichage de la liste de nom des ref existantes \n";
          lesRef.Affiche(1);
          break;
        case 6:
        {
          std::cout << "\n affichage min max x y z pour info \n";
          const Tableau<Vecteur> b = Taille_boiteMail();
          // b(1) holds the minima and b(2) the maxima; the size test avoids reading three
          // components from a smaller box.
          if (b(1).Taille() >= 3)
            std::cout << "\n min_x= " << b(1)(1) << " max_x= " << b(2)(1) << "\n min_y= " << b(1)(2)
                      << " max_y= " << b(2)(2) << "\n min_z= " << b(1)(3) << " max_z= " << b(2)(3);
          break;
        }
        default: break;
      }
    }
    catch (...)
    {
      RelanceSiSortie(false);
      std::cout << "\n Erreur on attendait un des mots clés proposés !!, "
                << "\n redonnez une bonne valeur" << std::endl;
    }
    // Stops the loop when input has ended with point or zone still undefined, since no later
    // answer could complete them. This also covers an exception caught just above.
    if (FinEntreeConsole() && !(point_defini && zone_definie))
    {
      std::cout << "\n fin des donnees au clavier, pas de traitement de re-orientation !! " << std::endl;
      return;
    }
  }
  Orientation_via_rayon(avec_G, point, zone, lesRef, inverse);
}

// Turns the surface elements of nom_ref so that their normals point away from the point, or toward
// it with inverse. Elements of other geometries in the reference are skipped. Unsuitable
// references and dimensions give a message and a return, with no element changed.
void Maillage::Orientation_via_rayon(const Tableau<bool>& avec_G, const Coordonnee& point, const std::string& nom_ref,
                                     LesReferences& lesRef, bool inverse)
{
  const Reference& trouvee = lesRef.Trouve(nom_ref, idmail);
  const ReferenceNE* ref = dynamic_cast<const ReferenceNE*>(&trouvee);
  // The indicator is tested as well as the type, because a node reference is a ReferenceNE too,
  // with indicator 1 as for N_tout; its numbers would pick unrelated elements.
  if (ref == nullptr || trouvee.Indic() != 2)
  {
    // the numbers of another kind of reference are not element numbers
    std::cout << "\n *** la reference " << nom_ref << " n'est pas une reference d'elements,"
              << " pas de traitement de re-orientation !! " << std::endl;
    return;
  }
  if (ParaGlob::Dimension() != 3)
  {
    std::cout << "\n la dimension de l'espace n'est pas 3, le traitement n'est pas possible !! ";
    if (ParaGlob::NiveauImpression() > 2)
      std::cout << "\n Maillage::Orientation_via_rayon(...";
    std::cout << std::endl;
    return;
  }
  const Tableau<int>& nums = ref->Tab_num();
  for (int i = 1; i <= nums.Taille(); ++i)
  {
    Element& el = *tab_element(nums(i));
    if (Type_geom_generique(el.Id_geometrie()) != SURFACE)
      continue;
    const Tableau<Noeud*>& tn = el.Tab_noeud_const();
    // G is the plain mean of all the element's nodes in their initial positions, so the result
    // doesn't depend on a later deformation.
    Coordonnee G(3);
    for (int k = 1; k <= tn.Taille(); ++k)
      G += tn(k)->Coord0();
    G /= static_cast<double>(tn.Taille());
    Coordonnee R(3);
    // A coordinate taken from G contributes nothing to R. With XG, YG and z = 0, a facet centred
    // at (2, 3, 5) gives R = (0, 0, 5), so the facets are compared with the z axis alone instead
    // of a point.
    for (int k = 1; k <= 3; ++k)
      R(k) = avec_G(k) ? 0. : G(k) - point(k);
    R.Normer();
    const Coordonnee& X1 = tn(1)->Coord0();
    const Coordonnee& X2 = tn(2)->Coord0();
    const Coordonnee& X3 = tn(3)->Coord0();
    // The normal follows the order of the first three nodes, so at least three are needed. Nodes
    // (0,0,0), (1,0,0), (1,1,0) give (1,0,0) x (0,1,0) = (0,0,1).
    Coordonnee n = Util::ProdVec_coor(X2 - X1, X3 - X2);
    n.Normer();
    const double p = R * n;
    // p is the cosine between R and the normal. With R and n both (0,0,1), p = 1: the element is
    // kept without inverse and turned with it. At p = 0 the reverse holds: turned without inverse,
    // kept with it.
    if ((p > 0. && inverse) || (p <= 0. && !inverse))
      el.Modif_orient_elem(0);
  }
}
