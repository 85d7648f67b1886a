// Initial-mesh drawing order: VRML drawing, dialogue, .CVisu block, and the text forms
// shared by the drawing orders.
#include "output/vrml/Mail_initiale_vrml.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <limits>
#include <sstream>

#include "containers/Tableau.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "geometry/Coordonnee.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "reference_elements/ElemGeomC0.h"

namespace
{
// These two words are also written out literally in Ecriture_parametres_OrdreVisu(); changing one
// here without the other would make the program unable to read back its own block.
const char* const kDebutMailInitial = "debut_maillage_initial";
const char* const kFinMailInitial = "fin_maillage_initial";

// Reads three reals of a record into c; the record error when they do not read.
void LitCouleur(std::istream& flot, Mail_initiale_vrml::Couleur& c)
{
  // Read into a local colour first, so a record such as "0.2 0.4 x" raises the error without
  // leaving c half changed.
  Mail_initiale_vrml::Couleur lu;
  if (!(flot >> lu[0] >> lu[1] >> lu[2]))
    throw UtilLecture::ErrNouvelEnregCVisu(-1);
  c = lu;
}

// Start keyword of the block that ends with fin ("fin_x" -> "debut_x"), to name the order.
std::string DebutDuBlocVrml(const std::string& fin)
{
  // Only the prefix is replaced: "fin_maillage_initial" gives "debut_maillage_initial". A word
  // without that prefix is returned as it is.
  return fin.compare(0, 4, "fin_") == 0 ? "debut_" + fin.substr(4) : fin;
}

// Reads a flag written 0 or 1; the record error otherwise.
bool LitDrapeau(std::istream& flot)
{
  // Read as a word and not as a number, so "2", "01" or a missing value is refused and not taken
  // for a flag.
  std::string mot;
  flot >> mot;
  if (mot != "0" && mot != "1")
    throw UtilLecture::ErrNouvelEnregCVisu(-1);
  return mot == "1";
}
}  // namespace

Mail_initiale_vrml::Mail_initiale_vrml()
  : OrdreVisu(".................................maillage initiale", "visualisation des maillages initiaux", "mi")
{
}

// ------------------------------------------------------------------ shared text forms

void Mail_initiale_vrml::SortiePoint(std::ostream& sort, const Coordonnee& x)
{
  // The width applies to the next output only, hence its repetition for each zero below.
  sort << std::setw(16);
  x.Affiche(sort, 16);
  // A VRML point needs three coordinates, so the missing ones are filled with zeros: one in
  // dimension 2, two in dimension 1, none in dimension 3.
  for (int k = std::max(ParaGlob::Dimension(), 0); k < 3; ++k)
    sort << std::setw(16) << 0 << " ";
}

// Writes a palette holding a single colour. It goes with SortieIndexCouleur(), whose entries all
// point to colour 0 of this palette.
void Mail_initiale_vrml::SortieNoeudCouleur(std::ostream& sort, const Couleur& c)
{
  sort << "\n                 color Color {" << "\n                     color [" << "\n                       " << c[0]
       << " " << c[1] << " " << c[2] << " ," << "\n                     ]" << "\n                 }";
}

// nb is the number of faces or lines of the shape, since the callers set colorPerVertex to FALSE
// and VRML then takes one index for each. The loop writes nb - 1 entries with a comma and the last
// one follows without, so nb = 3 gives "0, 0, 0 ]".
void Mail_initiale_vrml::SortieIndexCouleur(std::ostream& sort, int nb)
{
  sort << "\n               colorIndex [ ";
  for (int i = 1; i < nb; ++i)
  {
    sort << " 0,";
    // a line break after the tenth entry, then after every ninth
    if (i == 10 || (i > 10 && (i - 10) % 9 == 0))
      sort << "\n";
  }
  sort << " 0 ]";
}

// Goes through the elements of mesh m, their faces and the triangles of each face, and passes the
// node indices to the callback. Faces are not compared between elements, so one that two elements
// both list is passed twice. The result is the number of calls to triangle, which the caller needs
// for its colour indices.
int Mail_initiale_vrml::ParcoursTriangles(LesMaillages& lesMail, int m, const std::string& appel,
                                          const std::function<void()>& debut_face,
                                          const std::function<void(int, int, int)>& triangle)
{
  int nb = 0;
  const int nbe = lesMail.Nombre_element(m);
  for (int e = 1; e <= nbe; ++e)
  {
    const Element& elem = lesMail.Element_LesMaille_const(m, e);
    const Tableau<Noeud*>& tn = elem.Tab_noeud_const();
    const Tableau<Tableau<Tableau<int> > >& faces = elem.ElementGeometrique_const().Trian_lin();
    for (int f = 1; f <= faces.Taille(); ++f)
    {
      // The face callback is optional; calling an empty std::function would throw.
      if (debut_face)
        debut_face();
      const Tableau<Tableau<int> >& tri = faces(f);
      for (int t = 1; t <= tri.Taille(); ++t)
      {
        const Tableau<int>& loc = tri(t);
        // The callback takes exactly three indices, so any other size is caught before loc is
        // read.
        KV_VERIF(loc.Taille() == 3, "\n erreur, les facettes n'ont pas 3 noeuds," << " nbnoeud = " << loc.Taille()
                                        << " \n " << appel << "::ExeOrdre(... ");
        // loc holds ranks local to the element and tn turns them into nodes. Nodes are numbered
        // from 1 and VRML points from 0, hence the subtraction: nodes 1, 5 and 8 give 0, 4 and 7.
        triangle(tn(loc(1))->Num_noeud() - 1, tn(loc(2))->Num_noeud() - 1, tn(loc(3))->Num_noeud() - 1);
        ++nb;
      }
    }
  }
  return nb;
}

// Counterpart of ParcoursTriangles() for the edges. An edge may have more than two nodes, so the
// callback receives an array of indices from 0, and the result is again the number of calls.
int Mail_initiale_vrml::ParcoursAretes(LesMaillages& lesMail, int m,
                                       const std::function<void(const Tableau<int>&)>& arete)
{
  int nb = 0;
  // One array serves for all the edges and is overwritten each time, so the callback must use it
  // during the call and not keep a reference to it.
  Tableau<int> indices;
  const int nbe = lesMail.Nombre_element(m);
  for (int e = 1; e <= nbe; ++e)
  {
    const Element& elem = lesMail.Element_LesMaille_const(m, e);
    const Tableau<Noeud*>& tn = elem.Tab_noeud_const();
    const Tableau<Tableau<int> >& aretes = elem.ElementGeometrique_const().NonS();
    for (int a = 1; a <= aretes.Taille(); ++a)
    {
      const Tableau<int>& loc = aretes(a);
      indices.Change_taille(loc.Taille());
      for (int k = 1; k <= loc.Taille(); ++k)
        indices(k) = tn(loc(k))->Num_noeud() - 1;
      arete(indices);
      ++nb;
    }
  }
  return nb;
}

bool Mail_initiale_vrml::LectureCouleurConsole(Couleur& c, const char* demande)
{
  std::cout << demande;
  Couleur lu{{-1., -1., -1.}};
  // A failed read leaves std::cin in error, and every later read, the ignore() below included,
  // would then do nothing; the state is cleared first for that reason.
  if (!(std::cin >> lu[0] >> lu[1] >> lu[2]))
    std::cin.clear();
  // Drops the rest of the line, so that it is not taken as the answer to the next question.
  std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  for (double v : lu)
    if (!(v >= 0. && v <= 1.))
    {
      std::cout << " \n *****choix non valide de couleur**** ";
      return false;
    }
  // Reached only when all three components lie between 0 and 1; a refused entry leaves the
  // previous colour in c.
  c = lu;
  return true;
}

// Reads records up to the word fin, giving lit the first unread word of each and the stream placed
// after it. lit returns false for a word it does not know, which costs only a warning. On entry a
// record must already be loaded; after a normal end, the record following fin is the current one.
void Mail_initiale_vrml::LectureBloc(UtilLecture& ent, const std::string& fin,
                                     const std::function<bool(const std::string&, std::istream&)>& lit)
{
  try
  {
    for (;;)
    {
      // A reference, so it follows the record that each NouvelleDonneeCVisu() loads.
      const std::string& ligne = ent.ligne_filtree_CVisu;
      // Tested before anything is consumed: a record that closes an enclosing block stays current,
      // and the caller can still see it.
      if (ligne.find("fin_visualisation_") != std::string::npos ||
          ligne.find("fin_fichier_commande_visu") != std::string::npos)
      {
        std::cout << "\n **** warning: bloc de l'ordre termine sans le mot cle " << fin
                  << ", on garde les parametres lus ";
        ent.Erreur_ordre_CVisu(DebutDuBlocVrml(fin));
        return;
      }
      // the end keyword is looked for as the record's first word, also on a record whose
      // first word the general line already took
      std::istringstream premier(ligne);
      // The first word is taken from a copy of the record, so the position in flot_donnee_CVisu
      // does not move.
      std::string mot;
      premier >> mot;
      if (mot == fin)
      {
        try
        {
          ent.NouvelleDonneeCVisu();
        }
        catch (UtilLecture::ErrNouvelleDonneeCVisu& e)
        {
          // the file may end just after the block: its caller meets the end of the file
          if (e.code != 1)
            throw;
        }
        return;
      }
      // Without this, a record whose stream is already used up would leave in mot the word read
      // from the copy, and lit would handle it a second time.
      mot.clear();
      *ent.flot_donnee_CVisu >> mot;
      if (!lit(mot, *ent.flot_donnee_CVisu))
        std::cout << "\n **** warning: enregistrement non reconnu ( " << ligne << " ) avant le mot cle " << fin
                  << " , on passe a la suite ";
      // Moves on whether or not the word was known, otherwise the same record would be read for
      // ever.
      ent.NouvelleDonneeCVisu();
    }
  }
  catch (UtilLecture::ErrNouvelleDonneeCVisu& e)
  {
    if (e.code != 1)
      throw;
    // the end of the file ends the block
    std::cout << "\n **** warning: fin du fichier .CVisu avant le mot cle " << fin << ", on garde les parametres lus ";
    ent.Erreur_ordre_CVisu(DebutDuBlocVrml(fin));
  }
}

// Brings the file past the block after a failed read, so that the next order does not start in the
// middle of it. A record closing an enclosing block stops the search and stays current. Errors
// from loading a record are absorbed, since the caller is already dealing with a failure.
void Mail_initiale_vrml::PasseFinBloc(UtilLecture& ent, const std::string& fin)
{
  try
  {
    for (int n = 0;; ++n)
    {
      const std::string& ligne = ent.ligne_filtree_CVisu;
      if (ligne.find("fin_visualisation_") != std::string::npos ||
          ligne.find("fin_fichier_commande_visu") != std::string::npos)
        return;
      std::istringstream flot(ligne);
      std::string mot;
      flot >> mot;
      // the failing record may be the end keyword's own
      if (mot == fin || (n == 0 && ligne.find(fin) != std::string::npos))
      {
        ent.NouvelleDonneeCVisu();
        return;
      }
      ent.NouvelleDonneeCVisu();
    }
  }
  catch (UtilLecture::ErrNouvelleDonneeCVisu&)
  {
  }
}

// ------------------------------------------------------------------ drawing

void Mail_initiale_vrml::ExeOrdre(ParaGlob*, const Tableau<int>& tab_mail, LesMaillages* lesMail, bool,
                                  LesReferences*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*,
                                  LesContacts*, Resultats*, UtilLecture& entreePrinc, EnumTypeIncre, int incre, bool,
                                  const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&)
{
  // The initial mesh does not change during the calculation, so it is drawn at increment 0 only,
  // and only when the order is active and a VRML output is open.
  if (!actif || incre != 0 || lesMail == nullptr || entreePrinc.Sort_princ_vrml() == nullptr)
    return;
  std::ostream& sort = *entreePrinc.Sort_princ_vrml();
  for (int p = 1; p <= tab_mail.Taille(); ++p)
  {
    // The mesh number goes into the name of the point list, which keeps the lists of several
    // meshes apart. The shapes below refer to that name with USE, so the DEF must be written
    // before them.
    const int n = tab_mail(p);
    const int nbn = lesMail->Nombre_noeud(n);
    // the point list of the mesh, under its name
    sort << "\n Shape { " << "\n  appearance Appearance {}" << "\n  geometry IndexedFaceSet {"
         << "\n     coord DEF Coordinates-0" << n << " Coordinate {" << "\n                   point [ ";
    // Points are written in the order of node numbers, so node j gets index j - 1, the index that
    // ParcoursTriangles() and ParcoursAretes() produce.
    for (int j = 1; j <= nbn; ++j)
    {
      sort << "\n                        ";
      SortiePoint(sort, lesMail->Noeud_LesMaille(n, j).Coord0());
      sort << " , ";
    }
    // This first shape has no coordIndex and draws nothing; it only defines the points, which
    // remain available when surfaces or lines are switched off.
    sort << "\n                     ] } } }";
    if (surface)
    {
      sort << "\n Shape { " << "\n   appearance Appearance {}" << "\n   geometry IndexedFaceSet {"
           << "\n      coord USE Coordinates-0" << n;
      SortieNoeudCouleur(sort, couleurs_surfaces);
      sort << "\n                 coordIndex [";
      // The triangles are written during the traversal itself, each closed by -1, and the count it
      // returns is used after the list for the colour indices.
      const int nb = ParcoursTriangles(
          *lesMail, n, "Mail_initiale_vrml", [&] { sort << "\n                    "; },
          [&](int a, int b, int c) { sort << a << ", " << b << ", " << c << ", " << "-1, "; });
      sort << "\n                ]";
      SortieIndexCouleur(sort, nb);
      // With solid and ccw both TRUE, a viewer may hide the back of a triangle, so the order of
      // its three nodes decides which side is seen.
      sort << "\n                solid TRUE" << "\n                ccw TRUE" << "\n                convex TRUE"
           << "\n       colorPerVertex FALSE" << "\n            }" << "\n         }";
    }
    if (filaire)
    {
      sort << "\n Shape { " << "\n   appearance Appearance {}" << "\n   geometry IndexedLineSet {"
           << "\n      coord USE Coordinates-0" << n;
      SortieNoeudCouleur(sort, couleurs_filaires);
      sort << "\n                 coordIndex [";
      // A whole edge becomes one polyline closed by -1, whatever its number of nodes; nb therefore
      // counts lines and not segments.
      const int nb = ParcoursAretes(*lesMail, n, [&](const Tableau<int>& a) {
        sort << "\n                    ";
        for (int k = 1; k <= a.Taille(); ++k)
          sort << a(k) << ", ";
        sort << " -1,";
      });
      sort << "\n                ]";
      SortieIndexCouleur(sort, nb);
      sort << "\n                colorPerVertex FALSE" << "\n            }" << "\n         }";
    }
    // Each number is a separate text placed at the initial position of its node, so the output
    // grows by one block per node.
    if (numero)
      for (int j = 1; j <= nbn; ++j)
      {
        sort << "\n        Transform {  #           X   Y   Z " << "\n              translation ";
        SortiePoint(sort, lesMail->Noeud_LesMaille(n, j).Coord0());
        sort << "\n                children [" << "\n          Shape { " << "\n                appearance Appearance {"
             << "\n                  material Material { }" << "\n                             }"
             << "\n             geometry Text {" << "\n             string " << '"' << j << '"'
             << "\n               fontStyle FontStyle {size " << taille_numeros << " } "
             << "\n                 }} ] }";
      }
  }
  sort << std::endl;
}

// ------------------------------------------------------------------ dialogue

void Mail_initiale_vrml::ChoixOrdre()
{
  // A refused colour does not stop the questions: the remaining ones are still asked, then the
  // whole set starts again from the first.
  for (bool recommence = true; recommence;)
  {
    recommence = false;
    std::cout << "\n ----> preparation de la visualisation du maillage initiale"
              << "\n  parametre par defaut ? : affichage en filaire, couleur bleu,"
              << "\n                           et  affichage des facettes, couleur vert,"
              << " \n                          pas d'affichage de numeros. "
              << "   (rep 'o') pour accepter ces parametres sinon autre " << "\n reponse ? ";
    if (lect_return_defaut(true, "o") == "o")
      break;
    std::cout << "\n en fillaire (par defaut rep 'o') " << "ou pas de filaire (rep autre) ? ";
    filaire = (lect_return_defaut(true, "o") == "o");
    std::cout << "\n affichage des facettes (par defaut rep 'o') " << "ou pas de facette (rep autre) ? ";
    surface = (lect_return_defaut(true, "o") == "o");
    std::cout << "\n affichage des numeros (non par defaut  rep 'o') "
              << "ou on veut l'affichage des numeros (rep autre) ? ";
    // The test is reversed compared with the two above: here the default "o" means that no numbers
    // are shown.
    numero = (lect_return_defaut(true, "o") != "o");
    std::cout << "\n taille des numeros (non par defaut 0.2 rep 'o') " << "ou autre taille (rep autre) ? ";
    if (lect_return_defaut(true, "o") == "o")
      taille_numeros = 0.2;
    else
    {
      std::cout << "\n nouvelle taille (un réel) ? : ";
      taille_numeros = lect_double();
    }
    std::cout << "\n couleur au standard RGB : par defaut bleu (rep 'o') ";
    // Each colour is replaced either by its default or by a complete valid entry; otherwise the
    // former one stays until the next round.
    if (lect_return_defaut(false, "o") == "o")
      couleurs_filaires = {{0., 0., 1.}};
    else if (!LectureCouleurConsole(couleurs_filaires, "\n couleur au standard RGB (trois réels entre 0 et 1) ?  "))
      recommence = true;
    std::cout << "\n couleur au standard RGB : par defaut vert (rep 'o') ";
    if (lect_return_defaut(false, "o") == "o")
      couleurs_surfaces = {{0., 1., 0.}};
    else if (!LectureCouleurConsole(couleurs_surfaces, "\n couleur au standard RGB (trois reels entre 0 et 1) ?  "))
      recommence = true;
    std::cout << "\n couleur au standard RGB : par defaut blanc (rep 'o') ";
    if (lect_return_defaut(false, "o") == "o")
      couleurs_numeros = {{1., 1., 1.}};
    else if (!LectureCouleurConsole(couleurs_numeros, "\n couleur au standard RGB (trois reels entre 0 et 1) ?  "))
      recommence = true;
  }
  OrdreVisu::ChoixOrdre();
}

// ------------------------------------------------------------------ .CVisu block

void Mail_initiale_vrml::Ecriture_parametres_OrdreVisu(UtilLecture& ent)
{
  std::ostream& sort = *ent.Sort_CommandeVisu();
  sort << "\n #  ----------------------------- definition des parametres du maillage initial: ---------------- "
       << "\n debut_maillage_initial  #  un mot cle de debut de liste ";
  // The general parameters come right after the start keyword because
  // Lecture_parametres_OrdreVisu() reads them at that place, before the named values.
  Ecrit_para_OrdreVisu_general(ent);
  // The names written here must stay the same as those compared in Lecture_parametres_OrdreVisu(),
  // where an unknown name is skipped with a warning. Flags come out as 0 or 1, the two forms
  // LitDrapeau() accepts.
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
       << "\n fin_maillage_initial " << " #   le mot cle de fin  \n";
}

void Mail_initiale_vrml::Lecture_parametres_OrdreVisu(UtilLecture& ent)
{
  // A record that does not hold the start keyword belongs to something else: nothing is read or
  // changed, and it stays current.
  if (ent.ligne_filtree_CVisu.find(kDebutMailInitial) == std::string::npos)
    return;
  // Full copy of the order, taken before the first change, so that an error in the middle of the
  // block does not leave a mix of old and new parameters.
  const Mail_initiale_vrml sauve(*this);
  try
  {
    std::string mot;
    *ent.flot_donnee_CVisu >> mot;
    // The test above finds the keyword anywhere in the record; here it must be the first word.
    if (mot != kDebutMailInitial)
    {
      std::cout << "\n Erreur en lecture des parametres du maillage initial a partir d'un fichier .CVisu,"
                << " le premier enregistrement doit etre le mot clef: debut_maillage_initial "
                << " on ne tiens pas compte  des parametres fournies !! ";
      ent.Erreur_ordre_CVisu(kDebutMailInitial);
      return;
    }
    Lect_para_OrdreVisu_general(ent);
    // The values are stored directly in the members as they are read. A bad one throws out of
    // LectureBloc() to the handler below, which restores the copy, while a missing end keyword
    // keeps what was read.
    LectureBloc(ent, kFinMailInitial, [this](const std::string& cle, std::istream& flot) {
      if (cle == "en_filaire")
        filaire = LitDrapeau(flot);
      else if (cle == "surface")
        surface = LitDrapeau(flot);
      else if (cle == "les_numeros")
        numero = LitDrapeau(flot);
      else if (cle == "couleurs_filaires_RGB")
        LitCouleur(flot, couleurs_filaires);
      else if (cle == "couleurs_surfaces_RGB")
        LitCouleur(flot, couleurs_surfaces);
      else if (cle == "couleurs_numeros_RGB")
        LitCouleur(flot, couleurs_numeros);
      else
        return false;
      return true;
    });
  }
  catch (...)
  {
    // Comes before the restoration and the messages, because this handler takes exceptions of
    // every type.
    RelanceSiSortie(false);
    std::cout << "\n Erreur en lecture des parametres du maillage initial a partir d'un fichier .CVisu,"
              << " on ne tiens pas compte  des parametres fournies !! ";
    ent.Erreur_ordre_CVisu(kDebutMailInitial);
    // actif keeps the value it has at the moment of the error, while the other parameters return
    // to those of the copy.
    const bool a = actif;
    *this = sauve;
    actif = a;
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << "\n Mail_initiale_vrml::Lecture_parametres_OrdreVisu(..";
    // Done last, once the parameters are restored, to leave the file where the reading of the next
    // order can go on.
    PasseFinBloc(ent, kFinMailInitial);
  }
}

// Gives the same word that Lecture_parametres_OrdreVisu() looks for.
const char* Mail_initiale_vrml::Mot_debut_CVisu() const { return kDebutMailInitial; }
