// Extrusion of 2D meshes of triangles and quadrangles into 3D meshes of pentahedra and
// hexahedra.

#include <array>
#include <cmath>
#include <iostream>
#include <limits>
#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/Util_chaines.h"
#include "geometry/Coordonnee.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "nodes/Reference.h"
#include "nodes/ReferenceAF.h"
#include "nodes/ReferenceNE.h"
#include "reference_elements/ElemGeomC0.h"
#include "reference_elements/GeomQuadrangle.h"
#include "reference_elements/GeomTriangle.h"

namespace {

using Vec3 = std::array<double, 3>;

Vec3 Moins(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec3 Vectoriel(const Vec3& a, const Vec3& b)
{
  // The order of the arguments matters: swapping a and b reverses the result, and the orientation
  // tests below depend on its sign.
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Scalaire(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double Norme(const Vec3& a) { return std::sqrt(Scalaire(a, a)); }

// Initial position of a node (a missing component is 0).
Vec3 Position0(const Noeud& n)
{
  // The zeros stay in place for the components that a node of lower dimension does not have.
  Vec3 x{0., 0., 0.};
  const Coordonnee& c = n.Coord0();
  for (int i = 1; i <= c.Dimension() && i <= 3; ++i)
    x[i - 1] = c(i);
  return x;
}

// Area vector of a 2D element from its corners, oriented by its local numbering: its
// normal is the direction in which the element's own (xi, eta) frame turns positively.
Vec3 Vecteur_surface(const Element& el)
{
  const Tableau<Noeud*>& t = el.Tab_noeud_const();
  // Only the three corners are used, also for a 6-node triangle, so curved edges do not enter the
  // area.
  if (el.Id_geometrie() == TRIANGLE)
  {
    const Vec3 x1 = Position0(*t(1));
    const Vec3 v = Vectoriel(Moins(Position0(*t(2)), x1), Moins(Position0(*t(3)), x1));
    return {0.5 * v[0], 0.5 * v[1], 0.5 * v[2]};
  }
  // Half the cross product of the diagonals 1-3 and 2-4 gives the area vector. For the unit square
  // (0,0), (1,0), (1,1), (0,1) the diagonals are (1,1) and (-1,1), their product is 2 and the area
  // 1.
  const Vec3 v = Vectoriel(Moins(Position0(*t(3)), Position0(*t(1))), Moins(Position0(*t(4)), Position0(*t(2))));
  return {0.5 * v[0], 0.5 * v[1], 0.5 * v[2]};
}

// Side of a sweep: 0 at the start of a layer, 1 in its middle, 2 at its end.
int Cote(double zeta) { return zeta < -0.5 ? 0 : (zeta > 0.5 ? 2 : 1); }

// One 3D kind used by the extrusion, with how its nodes come from the 2D nodes.
struct GenreExtrusion
{
  Enum_geom geom2 = RIEN_GEOM;    // 2D geometry and node count: the key
  int nbne2 = 0;
  EnumElemTypeProblem pb = RIEN_PROBLEM;
  Enum_geom geom3 = RIEN_GEOM;    // the 3D kind
  Enum_interpol interpol3 = RIEN_INTERPOL;
  int nbne3 = 0;
  std::string infos3;                // the kind's variant ("_cm27pti" ...), empty for the default
  std::unique_ptr<Element> modele;   // an element of the kind, for its reference element
  std::vector<int> base;             // per 3D node (0-based): its 2D local node (1-based)
  std::vector<int> cote;             // per 3D node: 0, 1 or 2 (start, middle, end of a layer)
  // Faces are numbered from 1, so 0 means not found yet; Prepare_genre refuses the kind if one of
  // them is still 0 at the end.
  int face_debut = 0, face_fin = 0;  // 3D faces lying at the start and at the end
  std::vector<int> face_arete;       // per 2D edge (0-based): the 3D face it sweeps
};

// The 3D kind of a 2D element of nbne nodes: false when there is none.
// The 27-node hexahedron takes its 27-point variant: with the default 8 points its
// stiffness is singular.
bool Genre_3D(Enum_geom geom, int nbne, bool avec_quad9, Enum_geom& geom3, Enum_interpol& interpol3, int& nbne3,
              std::string& infos3)
{
  infos3.clear();
  if (geom == TRIANGLE && nbne == 3)
  {
    geom3 = PENTAEDRE, interpol3 = LINEAIRE, nbne3 = 6;
    return true;
  }
  if (geom == TRIANGLE && nbne == 6)
  {
    geom3 = PENTAEDRE;
    // A 6-node triangle may share an edge with a 9-node quadrangle. The 27-node hexahedron has a
    // node in the centre of the swept face, so the pentahedron must have one there too, which the
    // 18-node form has and the 15-node form lacks.
    interpol3 = avec_quad9 ? QUADRACOMPL : QUADRATIQUE;
    nbne3 = avec_quad9 ? 18 : 15;
    return true;
  }
  if (geom == QUADRANGLE && (nbne == 4 || nbne == 8 || nbne == 9))
  {
    geom3 = HEXAEDRE;
    interpol3 = nbne == 4 ? LINEAIRE : (nbne == 8 ? QUADRATIQUE : QUADRACOMPL);
    // Each 2D kind keeps its degree: 4 nodes give 8, 8 give 20 and 9 give 27.
    nbne3 = nbne == 4 ? 8 : (nbne == 8 ? 20 : 27);
    if (nbne == 9)
      infos3 = "_cm27pti";
    return true;
  }
  return false;
}

// A new element of the kind; the first object of a kind may be the kind's bare prototype
// (no nodes, no data): it is kept while a second one is made (dropped before, it would give
// its place back to the second), then dropped.
Element* Nouvel_element(int mail, int num, const GenreExtrusion& g)
{
  std::unique_ptr<Element> prototype;
  for (int essai = 0; essai < 2; ++essai)
  {
    Element* el = Element::Choix_element(mail, num, g.geom3, g.interpol3, g.pb, g.infos3);
    if (el == nullptr)
      return nullptr;
    // The node count tells a usable element from the bare prototype, which has none. The caller
    // becomes the owner of the element returned, and receives null if the second attempt does not
    // fit either.
    if (el->Nombre_noeud() == g.nbne3)
      return el;
    prototype.reset(el);
  }
  return nullptr;
}

// Fills the node and face correspondence of g from the reference elements; false with a
// message when the two do not fit.
bool Prepare_genre(GenreExtrusion& g)
{
  // The fields that describe the 2D and 3D kinds must be filled before this call. The model is
  // made with mesh and element number 0, as it serves only to read its reference element.
  g.modele.reset(Nouvel_element(0, 0, g));
  if (g.modele == nullptr)
  {
    std::cout << "\n extrusion: l'element " << Nom_geom(g.geom3) << " " << Nom_interpol(g.interpol3)
              << " n'est pas disponible dans le programme ";
    return false;
  }
  const ElemGeomC0& geo3 = g.modele->ElementGeometrique_const();
  std::unique_ptr<ElemGeomC0> geo2;
  if (g.geom2 == TRIANGLE)
    geo2.reset(new GeomTriangle(1, g.nbne2));
  else
    geo2.reset(new GeomQuadrangle(1, g.nbne2, 1));
  const Tableau<Coordonnee>& p3 = geo3.PtelemRef();
  const Tableau<Coordonnee>& p2 = geo2->PtelemRef();
  g.base.assign(g.nbne3, 0);
  g.cote.assign(g.nbne3, 0);
  // A 3D node corresponds to the 2D node with the same first two reference coordinates, and its
  // third one gives the side. A hexahedron node at (1, -1, 1) thus takes the quadrangle node at
  // (1, -1) with side 2. A base still at 0 means that no 2D node was found.
  for (int r = 1; r <= g.nbne3; ++r)
  {
    for (int b = 1; b <= g.nbne2 && g.base[r - 1] == 0; ++b)
      if (std::fabs(p3(r)(1) - p2(b)(1)) < 1.e-9 && std::fabs(p3(r)(2) - p2(b)(2)) < 1.e-9)
        g.base[r - 1] = b;
    g.cote[r - 1] = Cote(p3(r)(3));
    if (g.base[r - 1] == 0)
    {
      std::cout << "\n extrusion: le noeud " << r << " de l'element " << Nom_geom(g.geom3) << " "
                << Nom_interpol(g.interpol3) << " ne correspond a aucun noeud de l'element 2D ";
      return false;
    }
  }
  // Faces: the start, the end, and the one swept by each 2D edge.
  const Tableau<Tableau<int> >& nonf = geo3.Nonf();
  const Tableau<Tableau<int> >& nons = geo2->NonS();
  g.face_arete.assign(nons.Taille(), 0);
  for (int f = 1; f <= nonf.Taille(); ++f)
  {
    // A face lies at the start if all its nodes have side 0, and at the end if all have side 2.
    // Any other face must be one swept by an edge.
    bool debut = true, fin = true;
    std::vector<int> bases;
    for (int k = 1; k <= nonf(f).Taille(); ++k)
    {
      const int r = nonf(f)(k) - 1;
      debut = debut && g.cote[r] == 0;
      fin = fin && g.cote[r] == 2;
      bases.push_back(g.base[r]);
    }
    if (debut)
      g.face_debut = f;
    else if (fin)
      g.face_fin = f;
    else
      for (int a = 1; a <= nons.Taille(); ++a)
      {
        // A swept face belongs to edge a when every one of its nodes comes from a node of that
        // edge: bases 1, 2, 2, 1 match an edge holding nodes 1 and 2.
        bool tous = true;
        for (int b : bases)
        {
          bool dans = false;
          for (int k = 1; k <= nons(a).Taille(); ++k)
            dans = dans || nons(a)(k) == b;
          tous = tous && dans;
        }
        if (tous)
          g.face_arete[a - 1] = f;
      }
  }
  // Every 2D edge needs its face, since edge references are later carried over through face_arete
  // without another test for 0.
  bool complet = g.face_debut != 0 && g.face_fin != 0;
  for (int f : g.face_arete)
    complet = complet && f != 0;
  if (!complet)
    std::cout << "\n extrusion: les faces de l'element " << Nom_geom(g.geom3) << " " << Nom_interpol(g.interpol3)
              << " ne correspondent pas a celles de l'element 2D ";
  return complet;
}

// Jacobian determinant at each integration point of the element's reference element; false
// at the first one not positive.
bool Jacobiens_positifs(const Element& el)
{
  const ElemGeomC0& geo = el.ElementGeometrique_const();
  const Tableau<Noeud*>& t = el.Tab_noeud_const();
  for (int p = 1; p <= geo.Nbi(); ++p)
  {
    const Mat_pleine& d = geo.TaDphi()(p);
    double J[3][3] = {{0., 0., 0.}, {0., 0., 0.}, {0., 0., 0.}};
    for (int r = 1; r <= t.Taille(); ++r)
    {
      const Vec3 x = Position0(*t(r));
      // J[a][b] sums, over the nodes, coordinate a times the derivative of the shape function
      // along reference direction b. The derivative table counts from 1, hence b + 1.
      for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
          J[a][b] += x[a] * d(b + 1, r);
    }
    const double det = J[0][0] * (J[1][1] * J[2][2] - J[1][2] * J[2][1]) -
                       J[0][1] * (J[1][0] * J[2][2] - J[1][2] * J[2][0]) +
                       J[0][2] * (J[1][0] * J[2][1] - J[1][1] * J[2][0]);
    // Written as a negation so that a determinant that is not a number is refused as well as a
    // zero or negative one.
    if (!(det > 0.))
      return false;
  }
  return true;
}

// A reference name not yet used in mesh mail: nom, else nom_1, nom_1_1, ...
std::string Nom_libre(const LesReferences& refs, std::string nom, int mail)
{
  while (refs.Existe(nom, mail))
    nom += "_1";
  return nom;
}

// A mesh name fit to become a file name: characters out of [A-Za-z0-9_.-], a leading '-'
// or '.' and the second '.' of ".." become '_'.
std::string Nom_fichier_sur(std::string s)
{
  for (std::string::size_type i = 0; i < s.size(); ++i)
  {
    const char c = s[i];
    const bool permis = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '.' || c == '-';
    // Characters are replaced in place, so the test on the previous one sees its new value:
    // "a...b" becomes "a._.b" and "../x" becomes "_._x".
    if (!permis || (i == 0 && (c == '-' || c == '.')) || (c == '.' && i > 0 && s[i - 1] == '.'))
      s[i] = '_';
  }
  // An empty name cannot serve as a file name, so a fixed one takes its place.
  return s.empty() ? std::string("maillage") : s;
}

// A whole answer read as one finite real; false otherwise.
bool Reel(const std::string& s, double& x)
{
  std::istringstream flot(s);
  std::string reste;
  // The second read must fail, which happens only when nothing but blanks follows the number: "1.5
  // " is accepted, "1.5 2" and "1.5mm" are not.
  return (flot >> x) && !(flot >> reste) && std::isfinite(x);
}

}  // namespace

// ------------------------------------------------------------------ dialogue

LesMaillages::ParaExtrusion LesMaillages::Lecture_para_extrusion()
{
  ParaExtrusion para;
  std::cout << "\n --- parametres de l'extrusion 2D -> 3D --- ";
  while (true)
  {
    std::cout << "\n epaisseur totale de l'extrusion (defaut 1) ? ";
    const std::string rep = lect_return_defaut(false, "1");
    double e = 0.;
    if (Reel(rep, e) && e > 0.)
    {
      para.epaisseur = e;
      break;
    }
    std::cout << "\n la réponse : " << rep << " n'est pas utilisable, recommencez !";
  }
  while (true)
  {
    std::cout << "\n nombre de couches d'elements dans l'epaisseur (defaut 1) ? ";
    const std::string rep = lect_return_defaut(false, "1");
    double n = 0.;
    // The answer is read as a real so that 2.5 can be refused instead of cut to 2. The upper bound
    // is tested before the conversion to int, so a huge answer such as 1e20 does not reach it.
    if (Reel(rep, n) && n >= 1. && n <= nb_couches_maxi && n == std::floor(n))
    {
      para.nb_couches = static_cast<int>(n);
      break;
    }
    std::cout << "\n la réponse : " << rep << " n'est pas utilisable, recommencez !"
              << " (un entier de 1 a " << nb_couches_maxi << ")";
  }
  while (true)
  {
    std::cout << "\n direction de l'extrusion : 3 composantes, ou n pour la normale au plan du maillage"
              << " (defaut n) ? ";
    const std::string rep = lect_return_defaut(false, "n");
    if (rep == "n" || rep == "N")
    {
      para.normale = true;
      break;
    }
    std::istringstream flot(rep);
    double d[3] = {0., 0., 0.};
    std::string reste;
    // Exactly three finite components are needed, not all zero. Their length has no effect, since
    // the direction is normalised later: 0 0 2 gives the same extrusion as 0 0 1.
    if ((flot >> d[0] >> d[1] >> d[2]) && !(flot >> reste) && std::isfinite(d[0]) && std::isfinite(d[1]) &&
        std::isfinite(d[2]) && Norme({d[0], d[1], d[2]}) > 0.)
    {
      para.normale = false;
      for (int k = 0; k < 3; ++k)
        para.direction[k] = d[k];
      break;
    }
    std::cout << "\n la réponse : " << rep << " n'est pas utilisable, recommencez !";
  }
  std::cout << "\n epaisseur: " << para.epaisseur << " nombre de couches: " << para.nb_couches << " direction: ";
  if (para.normale)
    std::cout << "normale au plan du maillage ";
  else
    std::cout << para.direction[0] << " " << para.direction[1] << " " << para.direction[2] << " ";
  std::cout << std::endl;
  return para;
}

void LesMaillages::CreeMaillageExtrusion2D3D(LesReferences* refs)
{
  if (ParaGlob::Dimension() != 3)
  {
    std::cout << "\n extrusion 2D -> 3D: l'espace de travail doit etre de dimension 3 (ici "
              << ParaGlob::Dimension() << "), rien n'est fait " << std::endl;
    return;
  }
  if (refs == nullptr)
  {
    std::cout << "\n extrusion 2D -> 3D: pas de conteneur de references, rien n'est fait " << std::endl;
    return;
  }
  // The count is taken before the loop that extrudes. New meshes are appended at the end, so the
  // numbers gathered in plans stay valid while it runs.
  const int n = nbMaillageTotal;
  std::vector<int> plans;
  for (int i = 1; i <= n; ++i)
  {
    const Maillage& m = *tabMaillage(i);
    // The word covers the element kinds only: at least one element, and nothing but triangles and
    // quadrangles. Flatness is tested later, and only when the normal is asked for.
    bool plan = m.Nombre_element() > 0;
    for (int e = 1; e <= m.Nombre_element() && plan; ++e)
      plan = m.Element_mail(e).Id_geometrie() == TRIANGLE || m.Element_mail(e).Id_geometrie() == QUADRANGLE;
    if (plan)
      plans.push_back(i);
  }
  if (plans.empty())
  {
    std::cout << "\n extrusion 2D -> 3D: aucun maillage de triangles et de quadrangles, rien n'est fait "
              << std::endl;
    return;
  }
  std::cout << "\n il y a " << plans.size() << " maillage(s) 2D a extruder \n";
  // The questions are asked once and the answers serve for every mesh. A mesh that is refused does
  // not stop the following ones.
  const ParaExtrusion para = Lecture_para_extrusion();
  for (int i : plans)
    Extrusion2D3D(i, para, *refs);
}

// ------------------------------------------------------------------ extrusion

int LesMaillages::Extrusion2D3D(int i, const ParaExtrusion& para, LesReferences& refs)
{
  // Returns the number of the new mesh, or 0 after a refusal. All refusals come before the mesh is
  // created, so a refused mesh leaves the collection and the references unchanged.
  if (i < 1 || i > nbMaillageTotal)
  {
    std::cout << "\n extrusion: le maillage numero " << i << " n'existe pas ";
    return 0;
  }
  const Maillage& source = *tabMaillage(i);
  const std::string& nom_source = source.NomDuMaillage();
  const int N = source.Nombre_noeud();
  const int E = source.Nombre_element();
  auto Refus = [&](const std::string& pourquoi) {
    std::cout << "\n extrusion: le maillage " << nom_source << " n'est pas extrude : " << pourquoi << std::endl;
    return 0;
  };
  if (ParaGlob::Dimension() != 3)
    return Refus("l'espace de travail n'est pas de dimension 3");
  if (E == 0)
    return Refus("il n'a pas d'element");
  // The negated test also turns away a thickness that is not a number.
  if (!(para.epaisseur > 0.) || !std::isfinite(para.epaisseur))
    return Refus("l'epaisseur doit etre positive");
  if (para.nb_couches < 1 || para.nb_couches > nb_couches_maxi)
    return Refus("le nombre de couches doit etre compris entre 1 et " + std::to_string(nb_couches_maxi));

  // ---- the kinds
  bool avec_quad9 = false;
  // The whole mesh is scanned before the kinds are chosen, because a single 9-node quadrangle
  // changes the kind given to every 6-node triangle, including those numbered before it.
  for (int e = 1; e <= E; ++e)
    avec_quad9 = avec_quad9 ||
                 (source.Element_mail(e).Id_geometrie() == QUADRANGLE && source.Element_mail(e).Nombre_noeud() == 9);
  std::vector<std::unique_ptr<GenreExtrusion> > genres;
  // These pointers stay valid as the list of kinds grows, because each kind is held through its
  // own unique_ptr. Slot 0 is unused so that element numbers index the table directly.
  std::vector<GenreExtrusion*> genre_de(E + 1, nullptr);
  for (int e = 1; e <= E; ++e)
  {
    const Element& el = source.Element_mail(e);
    GenreExtrusion* g = nullptr;
    // Elements with the same geometry, node count and problem type share one kind, so the
    // correspondence is prepared once per kind and not once per element.
    for (auto& c : genres)
      if (c->geom2 == el.Id_geometrie() && c->nbne2 == el.Nombre_noeud() && c->pb == el.Id_TypeProblem())
        g = c.get();
    if (g == nullptr)
    {
      auto nouveau = std::make_unique<GenreExtrusion>();
      nouveau->geom2 = el.Id_geometrie();
      nouveau->nbne2 = el.Nombre_noeud();
      nouveau->pb = el.Id_TypeProblem();
      if (!Genre_3D(nouveau->geom2, nouveau->nbne2, avec_quad9, nouveau->geom3, nouveau->interpol3, nouveau->nbne3,
                     nouveau->infos3))
        return Refus("l'element " + std::to_string(e) + " (" + Nom_geom(el.Id_geometrie()) + " a " +
                     std::to_string(el.Nombre_noeud()) + " noeuds) n'a pas d'equivalent 3D");
      if (!Prepare_genre(*nouveau))
        return Refus("element 3D indisponible");
      genres.push_back(std::move(nouveau));
      g = genres.back().get();
    }
    genre_de[e] = g;
  }

  // ---- the direction
  Vec3 d{para.direction[0], para.direction[1], para.direction[2]};
  std::vector<Vec3> surfaces(E + 1);
  for (int e = 1; e <= E; ++e)
    surfaces[e] = Vecteur_surface(source.Element_mail(e));
  if (para.normale)
  {
    // The largest element gives the reference side, as its normal is the least affected by
    // rounding.
    int plus_grand = 1;
    for (int e = 2; e <= E; ++e)
      if (Norme(surfaces[e]) > Norme(surfaces[plus_grand]))
        plus_grand = e;
    const Vec3 n0 = surfaces[plus_grand];
    Vec3 somme{0., 0., 0.};
    for (int e = 1; e <= E; ++e)
    {
      // Elements numbered the other way round are turned before the sum, or they would cancel out:
      // area vectors (0,0,1) and (0,0,-1) add up to a length of 2 instead of 0.
      const double s = Scalaire(surfaces[e], n0) < 0. ? -1. : 1.;
      for (int k = 0; k < 3; ++k)
        somme[k] += s * surfaces[e][k];
    }
    if (!(Norme(somme) > 0.))
      return Refus("sa surface est nulle");
    d = somme;
    // The sign of the normal would otherwise depend on how the elements are numbered. Making the
    // largest component positive fixes it: (0,0,-2) becomes (0,0,2).
    int kmax = 0;
    for (int k = 1; k < 3; ++k)
      if (std::fabs(d[k]) > std::fabs(d[kmax]))
        kmax = k;
    if (d[kmax] < 0.)
      for (double& c : d)
        c = -c;
  }
  const double nd = Norme(d);
  if (!(nd > 0.) || !std::isfinite(nd))
    return Refus("la direction est nulle");
  // With a unit direction, the thickness is a true distance along d.
  for (double& c : d)
    c /= nd;
  if (para.normale)
  {
    // every node of an element on the plane through the first node
    Vec3 mini = Position0(source.Noeud_mail(1)), maxi = mini;
    // The box takes in every node of the mesh, also those in no element, and sets the scale of the
    // tolerance: one millionth of its diagonal. The plane test below looks only at nodes of
    // elements.
    for (int k = 2; k <= N; ++k)
    {
      const Vec3 x = Position0(source.Noeud_mail(k));
      for (int c = 0; c < 3; ++c)
      {
        mini[c] = std::min(mini[c], x[c]);
        maxi[c] = std::max(maxi[c], x[c]);
      }
    }
    const double tol = 1.e-6 * Norme(Moins(maxi, mini));
    const Vec3 x0 = Position0(*source.Element_mail(1).Tab_noeud_const()(1));
    for (int e = 1; e <= E; ++e)
    {
      const Tableau<Noeud*>& t = source.Element_mail(e).Tab_noeud_const();
      for (int k = 1; k <= t.Taille(); ++k)
        if (std::fabs(Scalaire(Moins(Position0(*t(k)), x0), d)) > tol)
          return Refus("il n'est pas plan : donner la direction de l'extrusion");
    }
  }
  // Orientation of each element: swept from its start (false) or from its end (true).
  std::vector<bool> inverse(E + 1, false);
  for (int e = 1; e <= E; ++e)
  {
    const double s = Scalaire(surfaces[e], d);
    // The two sides compare the area seen along d with the full area, so the limit does not depend
    // on element size. An element of zero area fails too, since 0 > 0 is false.
    if (!(std::fabs(s) > 1.e-8 * Norme(surfaces[e])))
      return Refus("l'element " + std::to_string(e) + " est parallele a la direction de l'extrusion");
    inverse[e] = s < 0.;
  }

  // ---- levels and nodes
  // Levels in half layers when some kind has middle nodes; a middle level holds only the
  // nodes the middles of the elements need.
  bool quadratique = false;
  for (auto& g : genres)
    for (int c : g->cote)
      quadratique = quadratique || c == 1;
  // With middle nodes, 3 layers give L = 6: levels 0, 2, 4 and 6 are full and 1, 3 and 5 are
  // middle levels. Without them L = 3 and every level is full.
  const int pas = quadratique ? 2 : 1;
  const int L = pas * para.nb_couches;
  std::vector<bool> au_milieu(N + 1, false);
  for (int e = 1; e <= E; ++e)
  {
    const GenreExtrusion& g = *genre_de[e];
    const Tableau<Noeud*>& t = source.Element_mail(e).Tab_noeud_const();
    // A middle node is made only above a 2D node that some element needs there: the corners for a
    // 20-node hexahedron, all nine nodes for a 27-node one. The table is indexed by Num_noeud,
    // which must agree with the position of the node in its mesh.
    for (int r = 0; r < g.nbne3; ++r)
      if (g.cote[r] == 1)
        au_milieu[t(g.base[r])->Num_noeud()] = true;
  }
  // Node k of level l is number debut[l] + k on a full level, debut[l] + rang_milieu[k] on a
  // middle one (0: none there).
  std::vector<int> rang_milieu(N + 1, 0);
  int nb_milieu = 0;
  for (int k = 1; k <= N; ++k)
    if (au_milieu[k])
      rang_milieu[k] = ++nb_milieu;
  // Computed in 64 bits before anything is allocated, since the numbers themselves are int. One
  // 8-node quadrangle in 2 layers has N = 8 and nb_milieu = 4, hence 8 * 3 + 4 * 1 * 2 = 32 nodes.
  const long long total_noeuds = static_cast<long long>(N) * (para.nb_couches + 1) +
                                 static_cast<long long>(nb_milieu) * (pas - 1) * para.nb_couches;
  const long long total_elements = static_cast<long long>(E) * para.nb_couches;
  if (total_noeuds > std::numeric_limits<int>::max() || total_elements > std::numeric_limits<int>::max())
    return Refus("le maillage 3D aurait trop de noeuds ou d'elements");
  std::vector<int> debut(L + 1, 0);
  // debut[l] is the number of nodes on all the levels before l. With N = 8, nb_milieu = 4 and L =
  // 4 it holds 0, 8, 12, 20, 24.
  for (int l = 1; l <= L; ++l)
    debut[l] = debut[l - 1] + ((l - 1) % pas == 0 ? N : nb_milieu);
  // Gives the 3D number of the node above 2D node k at level l, or 0 when that middle level has
  // none there. Nodes, elements and references all use it, so they agree on the numbering.
  auto Numero = [&](int l, int k) {
    if (l % pas == 0)
      return debut[l] + k;
    return rang_milieu[k] == 0 ? 0 : debut[l] + rang_milieu[k];
  };
  // This is the number that Creation_nouveau_maillage will give, as long as no mesh is added in
  // between. Nodes and elements are built with it beforehand.
  const int num_mail = nbMaillageTotal + 1;
  // The distance between two levels, not between two layers: thickness 1 in 2 layers with middle
  // nodes gives L = 4 and h = 0.25.
  const double h = para.epaisseur / L;
  std::list<Noeud*> noeuds;
  std::list<Element*> elements;
  // Until the mesh is created the two lists own what was allocated, so each refusal in the element
  // loop calls this first.
  auto Libere = [&]() {
    for (Noeud* p : noeuds)
      delete p;
    for (Element* p : elements)
      delete p;
    noeuds.clear();
    elements.clear();
  };
  int nb = 0;
  // Levels on the outside and 2D nodes on the inside: this order makes the running number nb equal
  // to Numero(l, k), on which par_numero relies.
  for (int l = 0; l <= L; ++l)
    for (int k = 1; k <= N; ++k)
    {
      if (Numero(l, k) == 0)
        continue;
      const Vec3 x = Position0(source.Noeud_mail(k));
      noeuds.push_back(
          new Noeud(++nb, Coordonnee(x[0] + l * h * d[0], x[1] + l * h * d[1], x[2] + l * h * d[2]), num_mail));
    }
  std::vector<Noeud*> par_numero(nb + 1, nullptr);
  {
    int k = 0;
    for (Noeud* p : noeuds)
      par_numero[++k] = p;
  }

  // ---- elements, layer by layer
  for (int couche = 1; couche <= para.nb_couches; ++couche)
    for (int e = 1; e <= E; ++e)
    {
      const GenreExtrusion& g = *genre_de[e];
      const Tableau<Noeud*>& t = source.Element_mail(e).Tab_noeud_const();
      // Element e of a layer gets number (couche - 1) * E + e. The references below rebuild this
      // number with the same formula, so the two must change together.
      const int num = (couche - 1) * E + e;
      Element* el = Nouvel_element(num_mail, num, g);
      if (el == nullptr)
      {
        Libere();
        return Refus("creation d'un element " + Nom_geom(g.geom3) + " impossible");
      }
      elements.push_back(el);
      Tableau<Noeud*>& tn = el->Tab_noeud();
      for (int r = 0; r < g.nbne3; ++r)
      {
        // An element whose normal points against d is filled from its end to its start, which
        // keeps its jacobian positive without touching the 2D numbering.
        const int c = inverse[e] ? 2 - g.cote[r] : g.cote[r];
        // Turns the side into a level: with pas = 2 in layer 2, sides 0, 1 and 2 give levels 2, 3
        // and 4. With pas = 1 only sides 0 and 2 occur, and they give levels 1 and 2.
        const int l = pas * (couche - 1) + (c * pas) / 2;
        tn(r + 1) = par_numero[Numero(l, t(g.base[r])->Num_noeud())];
      }
      el->ConstTabDdl();
      // The check can run only once all the nodes are in place. It catches elements, such as badly
      // distorted quadrangles, that the orientation test on the area vector lets through.
      if (!Jacobiens_positifs(*el))
      {
        Libere();
        return Refus("l'element " + std::to_string(e) + " donnerait un jacobien negatif");
      }
    }

  // ---- the new mesh
  const std::string nom = Nom_derive(Nom_fichier_sur(nom_source));
  const int nouveau = Creation_nouveau_maillage(noeuds, elements, nom);

  // ---- references
  std::vector<const Reference*> a_suivre;
  // The references to carry over are gathered first, and the new ones wait in nouvelles until all
  // have been read, so the store does not change while it is being used.
  for (const Reference* ref = refs.Init_et_Premiere(); ref != nullptr; ref = refs.Reference_suivante())
    if (ref->Nbmaille() == i)
      a_suivre.push_back(ref);
  std::vector<std::unique_ptr<Reference> > nouvelles;
  std::string non_suivies;
  auto Face = [&](int e, bool fin) {
    const GenreExtrusion& g = *genre_de[e];
    // The start face of an element filled in reverse is its reference end face, so the choice is
    // swapped when exactly one of fin and inverse is true.
    return (fin != static_cast<bool>(inverse[e])) ? g.face_fin : g.face_debut;
  };
  for (const Reference* ref : a_suivre)
  {
    const std::string& nref = ref->Nom();
    // These two are rebuilt below for the whole 3D mesh.
    if (nref == "N_tout" || nref == "E_tout")
      continue;
    if (ref->Indic() == 1)
    {
      const ReferenceNE& r = static_cast<const ReferenceNE&>(*ref);
      std::list<int> liste;
      // A node reference becomes the nodes above it on every level, bottom and top included;
      // middle levels contribute only where a node exists.
      for (int l = 0; l <= L; ++l)
        for (int k = 1; k <= r.Taille(); ++k)
        {
          const int b = r.Numero(k);
          if (b >= 1 && b <= N && Numero(l, b) != 0)
            liste.push_back(Numero(l, b));
        }
      nouvelles.emplace_back(new ReferenceNE(liste, nouveau, 1, nref));
    }
    else if (ref->Indic() == 2)
    {
      const ReferenceNE& r = static_cast<const ReferenceNE&>(*ref);
      std::list<int> liste;
      // An element reference takes the same element in every layer: with E = 10 and 3 layers,
      // element 4 gives 4, 14 and 24.
      for (int couche = 1; couche <= para.nb_couches; ++couche)
        for (int k = 1; k <= r.Taille(); ++k)
          if (r.Numero(k) >= 1 && r.Numero(k) <= E)
            liste.push_back((couche - 1) * E + r.Numero(k));
      nouvelles.emplace_back(new ReferenceNE(liste, nouveau, 2, nref));
    }
    else if (ref->Indic() == 4)
    {
      // An edge reference becomes a reference to the faces its edges sweep, one per layer. Filling
      // an element in reverse swaps only its start and end, so face_arete holds for both
      // orientations.
      const ReferenceAF& r = static_cast<const ReferenceAF&>(*ref);
      std::list<int> elems, faces;
      for (int couche = 1; couche <= para.nb_couches; ++couche)
        for (int k = 1; k <= r.Taille(); ++k)
        {
          const int e = r.NumeroElem(k), a = r.NumeroFA(k);
          if (e < 1 || e > E || a < 1 || a > static_cast<int>(genre_de[e]->face_arete.size()))
            continue;
          elems.push_back((couche - 1) * E + e);
          faces.push_back(genre_de[e]->face_arete[a - 1]);
        }
      // A leading A is changed to F, and other names get "F_" in front: "A_bord" and "bord" both
      // give "F_bord".
      const std::string nom_face = (nref.size() > 1 && nref[0] == 'A') ? "F" + nref.substr(1) : "F_" + nref;
      nouvelles.emplace_back(new ReferenceAF(elems, faces, nouveau, 3, nom_face));
    }
    else
      non_suivies += " " + nref;
  }
  // Carried references first, under names free in the new mesh; then the new ones.
  for (auto& r : nouvelles)
  {
    // The free name is looked for just before each addition, so two carried references that end up
    // with the same name are told apart: the second "F_bord" becomes "F_bord_1".
    r->Change_nom(Nom_libre(refs, r->Nom(), nouveau));
    refs.Ajout_reference(r.release());
  }
  {
    std::list<int> tous_n, tous_e, bas, haut;
    for (int k = 1; k <= nb; ++k)
      tous_n.push_back(k);
    for (int k = 1; k <= para.nb_couches * E; ++k)
      tous_e.push_back(k);
    // Levels 0 and L are both full, so Numero gives a real node for each k here.
    for (int k = 1; k <= N; ++k)
    {
      bas.push_back(Numero(0, k));
      haut.push_back(Numero(L, k));
    }
    refs.Ajout_reference(new ReferenceNE(tous_n, nouveau, 1, "N_tout"));
    refs.Ajout_reference(new ReferenceNE(tous_e, nouveau, 2, "E_tout"));
    refs.Ajout_reference(new ReferenceNE(bas, nouveau, 1, Nom_libre(refs, "N_bas", nouveau)));
    refs.Ajout_reference(new ReferenceNE(haut, nouveau, 1, Nom_libre(refs, "N_haut", nouveau)));
    std::list<int> elems_bas, faces_bas, elems_haut, faces_haut;
    for (int e = 1; e <= E; ++e)
    {
      // The bottom faces belong to the first layer, where the element number is e itself, and the
      // top faces to the last one. With a single layer both name the same elements, through
      // different faces.
      elems_bas.push_back(e);
      faces_bas.push_back(Face(e, false));
      elems_haut.push_back((para.nb_couches - 1) * E + e);
      faces_haut.push_back(Face(e, true));
    }
    refs.Ajout_reference(new ReferenceAF(elems_bas, faces_bas, nouveau, 3, Nom_libre(refs, "F_bas", nouveau)));
    refs.Ajout_reference(new ReferenceAF(elems_haut, faces_haut, nouveau, 3, Nom_libre(refs, "F_haut", nouveau)));
  }
  // References of other kinds are not carried over, and their names are printed unless output is
  // turned down to level 0.
  if (!non_suivies.empty() && ParaGlob::NiveauImpression() > 0)
    std::cout << "\n extrusion: references non reportees sur le maillage " << nom << " :" << non_suivies;
  std::cout << "\n extrusion du maillage " << nom_source << " -> maillage " << nom << " (numero " << nouveau
            << ") : " << nb << " noeuds, " << para.nb_couches * E << " elements, direction " << d[0] << " " << d[1]
            << " " << d[2] << std::endl;
  return nouveau;
}
