// Deformed-mesh drawing order: VRML drawing, dialogue and .CVisu block.
#include "output/vrml/Deformees_vrml.h"

#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "output/ChoixDesMaillages_vrml.h"
#include "output/vrml/Mail_initiale_vrml.h"

namespace
{
// The reading code uses these constants, whereas Ecriture_parametres_OrdreVisu writes the same
// words as literals; the two must stay identical.
const char* const kDebutDeformee = "debut_deformee";
const char* const kFinDeformee = "fin_deformee";

// Reads three reals into a local colour and copies it only when all three were read. With "0 1 x"
// the exception leaves c unchanged.
void LitCouleurDeformee(std::istream& flot, Deformees_vrml::Couleur& c)
{
  Deformees_vrml::Couleur lu;
  if (!(flot >> lu[0] >> lu[1] >> lu[2]))
    throw UtilLecture::ErrNouvelEnregCVisu(-1);
  c = lu;
}

// Accepts exactly the words "0" and "1". Anything else, such as "oui", "10" or a missing value,
// throws, which makes the block reader give up the whole block.
bool LitDrapeauDeformee(std::istream& flot)
{
  std::string mot;
  flot >> mot;
  if (mot != "0" && mot != "1")
    throw UtilLecture::ErrNouvelEnregCVisu(-1);
  return mot == "1";
}
}  // namespace

Deformees_vrml::Deformees_vrml()
  : OrdreVisu("..........................................deformee", "visualisation des deformee", "de")
{
}

Deformees_vrml::Deformees_vrml(const std::string& libelle, const std::string& explication, const std::string& commande)
  : OrdreVisu(libelle, explication, commande)
{
}

// Computes Coord0 + amplification * (Coord1 - Coord0). A component going from 1 to 1.5 with an
// amplification of 10 gives 1 + 10 * 0.5 = 6. Coord1 is read only when the node has it.
Coordonnee Deformees_vrml::Position_amplifiee(const Noeud& noe) const
{
  Coordonnee u(ParaGlob::Dimension());
  if (noe.ExisteCoord1())
    u = amplification * (noe.Coord1() - noe.Coord0());
  Coordonnee p = noe.Coord0() + u;
  // an amplification so large that a position overflows would write "inf" in the file
  for (int i = 1; i <= p.Dimension(); ++i)
    if (!std::isfinite(p(i)))
    {
      // One non-finite component is enough to stop the run. NaN is caught as well as infinity,
      // since isfinite is false for both.
      std::cout << "\n *** erreur: la deformee amplifiee (amplification " << amplification
                << ") n'est pas representable, la position du noeud " << noe.Num_noeud() << " du maillage "
                << noe.Num_Mail() << " n'est pas finie ; le dessin de la deformee ne peut pas se faire" << std::endl;
      Sortie(1);
    }
  return p;
}

// Increment 0 gives the reference position even if the node already has a Coord1, so the
// coordinate set recorded for it is the undeformed mesh.
Coordonnee Deformees_vrml::Position_deformee(const Noeud& noe, int incre) const
{
  if (incre == 0)
    return noe.Coord0();
  return Position_amplifiee(noe);
}

// ------------------------------------------------------------------ drawing

void Deformees_vrml::ExeOrdre(ParaGlob*, const Tableau<int>& tab_mail, LesMaillages* lesMail, bool, LesReferences*,
                              LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                              UtilLecture& entreePrinc, EnumTypeIncre type_incre, int incre, bool animation,
                              const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&)
{
  // Nothing is written or recorded when the order is inactive, so the shared coordinate lists then
  // do not grow either.
  if (!actif || lesMail == nullptr || entreePrinc.Sort_princ_vrml() == nullptr)
    return;
  std::ostream& sort = *entreePrinc.Sort_princ_vrml();
  // With isovalues active, the loop only writes and records coordinates and connectivity. The
  // coloured shapes come from Sortie_iso after the loop, at the last increment, or at the first
  // one when there is no animation.
  const bool iso_actif = Iso_actif();
  const bool premier = (type_incre == PREMIER_INCRE);
  for (int p = 1; p <= tab_mail.Taille(); ++p)
  {
    // p is the rank in the list of chosen meshes and n the mesh number. With the list (3, 5), p =
    // 2 gives n = 5. The mesh queries use n, while the isovalue record receives both.
    const int n = tab_mail(p);
    const int nbn = lesMail->Nombre_noeud(n);
    std::ostringstream nom_flot;
    nom_flot << "Coordinates" << incre << n;
    const std::string nom = nom_flot.str();
    // the coordinate set of this increment, recorded for the animation
    std::list<Coordonnee> points;
    // This shape has coordinates but no coordIndex, so it draws nothing. It only defines the named
    // node, which must come before any "coord USE" of the same name in the file. It is written at
    // every drawn increment, since the animation needs every set.
    sort << "\n Shape { " << "\n  appearance Appearance {}" << "\n  geometry IndexedFaceSet {" << "\n     coord DEF "
         << nom << " Coordinate {" << "\n                   point [ ";
    for (int j = 1; j <= nbn; ++j)
    {
      // The point is stored first and printed from the list, so that the file and the recorded set
      // hold the same position.
      points.push_back(Position_deformee(lesMail->Noeud_LesMaille(n, j), incre));
      sort << "\n                        ";
      Mail_initiale_vrml::SortiePoint(sort, points.back());
      sort << " , ";
    }
    sort << "\n                     ] } } }";
    // Name and set are appended together, so the k-th name always matches the k-th set added here.
    // The move leaves points without usable content, so nothing below may read it.
    OrdreVisu::list_nom_coordinate.push_back(nom);
    OrdreVisu::list_coordinate.push_back(std::move(points));

    // Plain faces, wires and numbers are replaced by the isovalue shapes. In an animation the
    // connectivity is recorded at the first increment only, because later ones change just the
    // coordinates.
    if (iso_actif)
    {
      // the connectivity is recorded afresh for each mesh drawn, so that the records never
      // pile up when every increment is drawn as the last one
      if (!animation || premier)
        Enregistre_iso(*lesMail, n, p, tab_mail.Taille());
      // Skips the surface, filaire and numero options for this mesh, whatever their values.
      continue;
    }
    // In an animation only the first increment writes visible shapes; later ones stop after their
    // coordinates. Ten increments of one mesh give ten coordinate sets but a single set of faces.
    if (animation && !premier)
      continue;
    if (surface)
    {
      // The faces refer to the coordinates by name instead of repeating the points, so they depend
      // on the definition written above for the same mesh.
      sort << "\n Shape { " << "\n   appearance Appearance {}" << "\n     geometry IndexedFaceSet {"
           << "\n     coord USE " << nom;
      Mail_initiale_vrml::SortieNoeudCouleur(sort, couleurs_surfaces);
      sort << "\n                 coordIndex [";
      // VRML counts points from 0 and -1 closes a face, so the indices printed as they arrive must
      // already start from 0. The first function starts a new line, the second writes a triangle
      // such as "0, 1, 2, -1, ".
      const int nb = Mail_initiale_vrml::ParcoursTriangles(
          *lesMail, n, "Deformees_vrml", [&] { sort << "\n                    "; },
          [&](int a, int b, int c) { sort << a << ", " << b << ", " << c << ", " << "-1, "; });
      sort << "\n                ]";
      // The colour indices can only follow the coordinate ones, because their number nb is known
      // once the traversal is over. With colorPerVertex FALSE, each index colours a whole face.
      Mail_initiale_vrml::SortieIndexCouleur(sort, nb);
      sort << "\n                solid TRUE" << "\n                ccw TRUE" << "\n                convex TRUE"
           << "\n       colorPerVertex FALSE" << "\n            }" << "\n         }";
    }
    if (filaire)
    {
      sort << "\n Shape { " << "\n   appearance Appearance {}" << "\n    geometry IndexedLineSet {"
           << "\n    coord USE " << nom;
      Mail_initiale_vrml::SortieNoeudCouleur(sort, couleurs_filaires);
      sort << "\n                 coordIndex [";
      // An edge is written as one polyline through all its nodes, however many there are: nodes 0,
      // 4 and 1 give "0, 4, 1," followed by "-1,", which separates it from the next edge.
      const int nb = Mail_initiale_vrml::ParcoursAretes(*lesMail, n, [&](const Tableau<int>& a) {
        sort << "\n                    ";
        for (int k = 1; k <= a.Taille(); ++k)
          sort << a(k) << ", ";
        sort << " -1,";
      });
      sort << "\n                ]";
      // As for the faces, nb comes from the traversal just made; here each colour index applies to
      // a whole polyline.
      Mail_initiale_vrml::SortieIndexCouleur(sort, nb);
      sort << "\n                colorPerVertex FALSE" << "\n            }" << "\n         }";
    }
    // One text per node, showing j, its number within the mesh, so numbers start again from 1 for
    // each mesh. In an animation these labels are written at the first increment only.
    if (numero)
      for (int j = 1; j <= nbn; ++j)
      {
        sort << "\n        Transform {  #           X   Y   Z " << "\n              translation ";
        // The position comes from the node, not from points, whose content was moved into the
        // shared list above.
        Mail_initiale_vrml::SortiePoint(sort, Position_amplifiee(lesMail->Noeud_LesMaille(n, j)));
        sort << "\n                children [" << "\n          Shape { " << "\n                appearance Appearance {"
             << "\n                  material Material { }" << "\n                             }"
             << "\n             geometry Text {" << "\n             string " << '"' << j << '"'
             << "\n               fontStyle FontStyle {size 0.2} " << "\n                 }} ] }";
      }
  }
  // the coloured shapes of every pair, once all the meshes of this increment are drawn
  if (iso_actif && tab_mail.Taille() > 0 && (type_incre == DERNIER_INCRE || (premier && !animation)))
    Sortie_iso(sort);
  // endl also flushes, so what this increment wrote is handed to the file before the next order
  // runs.
  sort << std::endl;
}

// ------------------------------------------------------------------ dialogue

void Deformees_vrml::ChoixOrdre()
{
  std::cout << "\n ----> preparation de la visualisation des deformees"
            << "\n  parametre par defaut ? : affichage en filaire, couleur cyan,"
            << "\n                           affichage des facettes, couleur jaune,"
            << "\n                          pas d'affichage de numeros, "
            << "\n                          amplification du deplacement = 1. "
            << "   (rep 'o') pour accepter ces parametres sinon autre " << "\n reponse ? ";
  // Answering "o" changes no member: the options keep the values they hold at that moment. Any
  // other answer opens the menu.
  if (lect_return_defaut(true, "o") != "o")
  {
    // The end of the menu is case 0 of the switch, where a break would leave only the switch; the
    // flag is what stops the loop.
    for (bool fini = false; !fini;)
    {
      try
      {
        std::cout << "\n (0) fin modif" << "\n (1) en fillaire?                       (2) affichage des facettes ?  "
                  << "\n (3) affichage des numeros ?            (4) couleur pour le filaire "
                  << "\n (5) couleur pour les facettes          (6) facteur d'amplification" << "\n \n reponse ? ";
        // When the default "0" is returned, it leads to case 0 and closes the menu.
        const std::string rep = lect_return_defaut(false, "0");
        if (rep == "fin_prog")
          Sortie(1);
        const int num = ChangeEntier(rep);
        switch (num)
        {
          case 0:
            fini = true;
            break;
          case 1:
            std::cout << "\n en fillaire (par defaut rep 'o') " << "ou pas de filaire (rep autre) ? ";
            filaire = (lect_return_defaut(true, "o") == "o");
            break;
          case 2:
            std::cout << "\n affichage des facettes (par defaut rep 'o') " << "ou pas de facette (rep autre) ? ";
            surface = (lect_return_defaut(true, "o") == "o");
            break;
          case 3:
            std::cout << "\n affichage des numeros (non par defaut  rep 'o') "
                      << "ou on veut l'affichage des numéros (rep autre) ? ";
            // The test is the reverse of the two cases above: here "o" accepts the absence of
            // numbers, so any other answer turns them on.
            numero = (lect_return_defaut(true, "o") != "o");
            break;
          case 4:
            // "o" stores cyan, which is (0, 1, 1) in RGB; otherwise the console reader fills the
            // member directly.
            std::cout << "\n couleur pour le filaire au standard RGB : par defaut cyan (rep 'o') ";
            if (lect_return_defaut(false, "o") == "o")
              couleurs_filaires = {{0., 1., 1.}};
            else
              Mail_initiale_vrml::LectureCouleurConsole(couleurs_filaires,
                                                        "\n couleur au standard RGB (trois réels entre 0 et 1) ?  ");
            break;
          case 5:
            std::cout << "\n couleur au standard RGB pour les facettes : par defaut cyan (rep 'o') ";
            if (lect_return_defaut(false, "o") == "o")
              couleurs_surfaces = {{0., 1., 1.}};
            else
              Mail_initiale_vrml::LectureCouleurConsole(couleurs_surfaces,
                                                        "\n couleur au standard RGB (trois réels entre 0 et 1) ?  ");
            break;
          case 6:
            std::cout << "\n facteur d'amplification : par defaut 1. (rep 'o') ";
            if (lect_return_defaut(false, "o") == "o")
              amplification = 1.;
            else
            {
              std::cout << "\n nouvelle valeur du facteur  (un reels ) ?  ";
              // Any real is accepted, including 0, which draws the nodes at Coord0, and negative
              // values, which reverse the displacement. A value too large is only detected when
              // positions are computed, in Position_amplifiee.
              amplification = lect_double();
            }
            break;
          default:
            std::cout << "\n Erreur on attendait un entier entre 0 et 6 !!, " << "\n redonnez une bonne valeur"
                      << "\n ou taper fin_prog pour arreter le programme";
        }
      }
      catch (...)
      {
        // Must stay first in the handler: catch (...) would otherwise also absorb an exception
        // raised to stop the program, and the menu would come back.
        RelanceSiSortie();
        std::cout << "\n Erreur on attendait un des mots cles proposés !!, " << "\n redonnez une bonne valeur"
                  << "\n ou taper fin_prog pour arreter le programme";
      }
    }
  }
  // Called after the options on both paths, so that the base class finishes the choice once the
  // parameters are settled.
  OrdreVisu::ChoixOrdre();
}

// ------------------------------------------------------------------ .CVisu block

void Deformees_vrml::Ecriture_parametres_OrdreVisu(UtilLecture& ent)
{
  // The command stream must be open beforehand, since the pointer is not tested.
  std::ostream& sort = *ent.Sort_CommandeVisu();
  sort << "\n #  ----------------------------- definition des parametres de deformee: ---------------- "
       << "\n debut_deformee  #  un mot cle de debut de liste";
  Ecrit_para_OrdreVisu_general(ent);
  // The flags are streamed as bool, which gives 0 or 1 as long as boolalpha is not set on the
  // stream. These are the only two words LitDrapeauDeformee accepts, so "true" would make the
  // block unreadable.
  sort << "\n # les parametres avec des valeurs: (sur une meme ligne) " << "\n en_filaire " << filaire
       << " # en_filaire  <0 ou 1> (indique si l'on veut le dessin en filaire)" << "\n surface " << surface
       << " # surface  <0 ou 1> (indique si l'on veut le dessin des faces ou surfaces)" << "\n les_numeros " << numero
       << " # numero  <0 ou 1> (indique si l'on veut le dessin des numeros)"
       << "\n # couleurs_filaires_RGB  <3 réels> (indique la couleur en RGB du trace filaire)"
       << "\n couleurs_filaires_RGB " << couleurs_filaires[0] << " " << couleurs_filaires[1] << " "
       << couleurs_filaires[2] << "\n # couleurs_surfaces_RGB  <3 réels> (indique la couleur en RGB du trace des surfaces)"
       << "\n couleurs_surfaces_RGB " << couleurs_surfaces[0] << " " << couleurs_surfaces[1] << " "
       << couleurs_surfaces[2] << "\n # couleurs_numeros_RGB  <3 réels> (indique la couleur en RGB du trace des numeros)"
       << "\n couleurs_numeros_RGB " << couleurs_numeros[0] << " " << couleurs_numeros[1] << " " << couleurs_numeros[2]
       << "\n amplification " << amplification
       << " # amplification  <1 réel> (indique le facteur d'amplification de la deformee par rapport au calcul)"
       << "\n fin_deformee " << " #   un mot cle de fin  \n";
}

// Reads the block on an all-or-nothing basis: the options are stored directly in the members as
// records arrive, and any exception brings back the values held on entry.
void Deformees_vrml::Lecture_parametres_OrdreVisu(UtilLecture& ent)
{
  if (ent.ligne_filtree_CVisu.find(kDebutDeformee) == std::string::npos)
    return;
  // The copy is made before the first record is read, and outside the try, so the handler can use
  // it.
  const Deformees_vrml sauve(*this);
  try
  {
    std::string mot;
    *ent.flot_donnee_CVisu >> mot;
    // The keyword may appear in the record without being its first word. The block is then refused
    // before any option is changed, so nothing has to be restored.
    if (mot != kDebutDeformee)
    {
      std::cout << "\n Erreur en lecture des parametres de deformee a partir d'un fichier .CVisu,"
                << " le premier enregistrement doit etre le mot clef: debut_deformee "
                << " on ne tiens pas compte  des parametres fournies !! ";
      ent.Erreur_ordre_CVisu(kDebutDeformee);
      return;
    }
    Lect_para_OrdreVisu_general(ent);
    // The function handles one record: it returns true for a known key, false for an unknown one,
    // and throws when the value is bad. Keys may come in any order, and a repeated key keeps its
    // last value.
    Mail_initiale_vrml::LectureBloc(ent, kFinDeformee, [this](const std::string& cle, std::istream& flot) {
      if (cle == "en_filaire")
        filaire = LitDrapeauDeformee(flot);
      else if (cle == "surface")
        surface = LitDrapeauDeformee(flot);
      else if (cle == "les_numeros")
        numero = LitDrapeauDeformee(flot);
      else if (cle == "couleurs_filaires_RGB")
        LitCouleurDeformee(flot, couleurs_filaires);
      else if (cle == "couleurs_surfaces_RGB")
        LitCouleurDeformee(flot, couleurs_surfaces);
      else if (cle == "couleurs_numeros_RGB")
        LitCouleurDeformee(flot, couleurs_numeros);
      else if (cle == "amplification")
      {
        // The value goes through a local variable because a failed extraction can overwrite its
        // target, and amplification must not receive that result.
        double a = 0.;
        if (!(flot >> a))
          throw UtilLecture::ErrNouvelEnregCVisu(-1);
        amplification = a;
      }
      else
        return false;
      return true;
    });
  }
  catch (...)
  {
    RelanceSiSortie(false);
    std::cout << "\n Erreur en lecture des parametres de deformee a partir d'un fichier .CVisu,"
              << " on ne tiens pas compte  des parametres fournies !! ";
    ent.Erreur_ordre_CVisu(kDebutDeformee);
    // the options come back; the activity, the junctions and the records stay
    filaire = sauve.filaire;
    // A bad value in the last record also cancels the good ones before it: with "surface 0"
    // followed by "amplification abc", surface returns to its value on entry.
    surface = sauve.surface;
    numero = sauve.numero;
    couleurs_filaires = sauve.couleurs_filaires;
    couleurs_surfaces = sauve.couleurs_surfaces;
    couleurs_numeros = sauve.couleurs_numeros;
    amplification = sauve.amplification;
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << "\n Deformees_vrml::Lecture_parametres_OrdreVisu(..";
    // Moves on to the end keyword so that the rest of the refused block is not taken for other
    // records. It comes last, so the options are already restored if this call throws.
    Mail_initiale_vrml::PasseFinBloc(ent, kFinDeformee);
  }
}

const char* Deformees_vrml::Mot_debut_CVisu() const { return kDebutDeformee; }
