#ifndef MAILLAGEKOR_H
#define MAILLAGEKOR_H

// Meshes of real elements for the tests: .kor text built from coordinates and element
// records, grids of linear hexahedra, and the reading of one or several meshes with
// their .lis references through the program's own reader.

#include <array>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceAF.h"
#include "nodes/ReferenceNE.h"

namespace kvtest {

using Point3 = std::array<double, 3>;

// One element record: kind ("HEXAEDRE LINEAIRE") and node numbers.
struct ElementKor
{
  std::string genre;
  std::vector<int> noeuds;
};

// .kor text of the mesh nom: nodes numbered 1..n in order, elements 1..m in order.
inline std::string Kor(const std::string& nom, const std::vector<Point3>& x, const std::vector<ElementKor>& elements)
{
  std::ostringstream s;
  s.precision(17);
  s << "nom_maillage " << nom << "\nnoeuds\n" << x.size() << " NOEUDS\n";
  for (std::size_t i = 0; i < x.size(); ++i)
    s << i + 1 << " " << x[i][0] << " " << x[i][1] << " " << x[i][2] << "\n";
  s << "elements\n" << elements.size() << " ELEMENTS\n";
  for (std::size_t i = 0; i < elements.size(); ++i)
  {
    s << i + 1 << " " << elements[i].genre;
    for (int n : elements[i].noeuds)
      s << " " << n;
    s << "\n";
  }
  return s.str();
}

// Grid of nx * ny * nz unit linear hexahedra from (x0, 0, 0): node (i, j, k) is
// 1 + i + (nx+1) j + (nx+1)(ny+1) k; elements x first, then y, then z.
struct Grille
{
  std::vector<Point3> x;
  std::vector<ElementKor> e;
};
inline Grille GrilleHexa(int nx, int ny, int nz, double x0 = 0.)
{
  Grille g;
  for (int k = 0; k <= nz; ++k)
    for (int j = 0; j <= ny; ++j)
      for (int i = 0; i <= nx; ++i)
        g.x.push_back({x0 + i, double(j), double(k)});
  auto num = [&](int i, int j, int k) { return 1 + i + (nx + 1) * j + (nx + 1) * (ny + 1) * k; };
  for (int k = 0; k < nz; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i)
        g.e.push_back({"HEXAEDRE LINEAIRE",
                       {num(i, j, k), num(i + 1, j, k), num(i + 1, j + 1, k), num(i, j + 1, k), num(i, j, k + 1),
                        num(i + 1, j, k + 1), num(i + 1, j + 1, k + 1), num(i, j + 1, k + 1)}});
  return g;
}

// Meshes read by the program's reader from (kor, lis) pairs, numbered 1, 2, ... in 3D,
// with the references in one registry. Owns everything, the working directory included.
struct MaillagesLus
{
  std::unique_ptr<ParaGlob> para;
  std::unique_ptr<Element> prototype;
  RepertoireTemporaire rep;
  std::map<std::string, int> noms;
  LesReferences refs;
  std::unique_ptr<UtilLecture> lec;
  std::vector<std::unique_ptr<Maillage> > mail;

  explicit MaillagesLus(const std::vector<std::pair<std::string, std::string> >& kor_lis)
  {
    para = std::make_unique<ParaGlob>(3);
    // The program builds a prototype of the kind before any mesh.
    prototype.reset(Element::Choix_element(0, 0, HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, ""));
    std::string info;
    for (std::size_t i = 0; i < kor_lis.size(); ++i)
    {
      const std::string racine = "m" + std::to_string(i + 1);
      RepertoireTemporaire::Ecrire(racine + ".kor", kor_lis[i].first);
      RepertoireTemporaire::Ecrire(racine + ".lis", kor_lis[i].second);
      info += "< " + racine + ".kor\n< " + racine + ".lis\n";
    }
    RepertoireTemporaire::Ecrire("calc.info", info + "TYPE_DE_CALCUL\n");
    lec = Lecteur("calc");
    CoutCapture capture;
    lec->OuvrirFichier();
    lec->NouvelleDonnee();
    refs.MiseAJourMap(noms);
    for (std::size_t i = 0; i < kor_lis.size(); ++i)
    {
      mail.push_back(std::make_unique<Maillage>(noms, static_cast<int>(i) + 1, 3, "."));
      mail.back()->LectureMaillage(lec.get(), refs);
    }
  }
  Maillage& M(int i = 1) { return *mail[static_cast<std::size_t>(i) - 1]; }

  // Numbers of the node or element reference nom of mesh i.
  std::vector<int> Ref(const std::string& nom, int i = 1) const
  {
    const Tableau<int>& t = static_cast<const ReferenceNE&>(refs.Trouve(nom, i)).Tab_num();
    std::vector<int> v;
    for (int k = 1; k <= t.Taille(); ++k)
      v.push_back(t(k));
    return v;
  }
  // (element, local number) pairs of the reference nom of mesh i.
  std::vector<std::pair<int, int> > RefAF(const std::string& nom, int i = 1) const
  {
    const ReferenceAF& r = static_cast<const ReferenceAF&>(refs.Trouve(nom, i));
    std::vector<std::pair<int, int> > v;
    for (int k = 1; k <= r.Taille(); ++k)
      v.emplace_back(r.NumeroElem(k), r.NumeroFA(k));
    return v;
  }
  // Node numbers of element e of mesh i.
  std::vector<int> Noeuds(int e, int i = 1)
  {
    std::vector<int> v;
    const Tableau<Noeud*>& t = M(i).Element_mail(e).Tab_noeud_const();
    for (int j = 1; j <= t.Taille(); ++j)
      v.push_back(t(j)->Num_noeud());
    return v;
  }
  // Node i of each slot holds number i and this mesh's number, element e likewise, and
  // every node of every element is the mesh's own object at the slot of its number.
  void VerifieCoherence(int i = 1)
  {
    Maillage& m = M(i);
    for (int n = 1; n <= m.Nombre_noeud(); ++n)
    {
      EXPECT_EQ(m.Noeud_mail(n).Num_noeud(), n);
      EXPECT_EQ(m.Noeud_mail(n).Num_Mail(), m.Num_maillage());
    }
    for (int e = 1; e <= m.Nombre_element(); ++e)
    {
      const Element& el = m.Element_mail(e);
      EXPECT_EQ(el.Num_elt_const(), e);
      EXPECT_EQ(el.Num_maillage(), m.Num_maillage());
      const Tableau<Noeud*>& t = el.Tab_noeud_const();
      for (int j = 1; j <= t.Taille(); ++j)
      {
        const int num = t(j)->Num_noeud();
        ASSERT_GE(num, 1);
        ASSERT_LE(num, m.Nombre_noeud());
        EXPECT_EQ(t(j), &m.Noeud_mail(num)) << "element " << e << " node " << j;
      }
    }
  }
};

}  // namespace kvtest

#endif
