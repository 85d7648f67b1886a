// The matrix assembly allocates nothing once warm: a second assembly of an element, into
// the dense and into the sparse storage, makes no heap allocation. Counted by the global
// operator new that this folder's test program replaces (CompteurAllocations.cc).

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Resolin/Mat_creuse_CompCol.h"
#include "Resolin/Mat_pleine.h"
#include "assembly/Assemblage.h"
#include "frame/ParaGlob.h"
#include "geometry/Coordonnee.h"
#include "nodes/Ddl.h"
#include "nodes/DdlElement.h"
#include "nodes/Noeud.h"

#include "NombreAllocations.h"

using kvtest::nb_allocations;

namespace {

TEST(AllocationsAssemblage, NoneOnceWarmInTheDenseAndTheSparseStorage)
{
  ParaGlob para(3);
  // two nodes of three unknowns each, at the global positions 1 to 6
  std::vector<std::unique_ptr<Noeud> > noeuds;
  Tableau<Noeud*> tab(2);
  DdlElement ddl(2);
  for (int i = 1; i <= 2; ++i)
  {
    Tableau<Ddl> t(3);
    t(1) = Ddl(X1, 0., LIBRE);
    t(2) = Ddl(X2, 0., LIBRE);
    t(3) = Ddl(X3, 0., LIBRE);
    noeuds.push_back(std::make_unique<Noeud>(i, Coordonnee(0., 0., 0.), t, 1));
    noeuds.back()->InitNouveauCasAssemb(1);
    noeuds.back()->Enreg_ordre_variable_ddl_actives(1);
    noeuds.back()->ChangePosiAssemb(3 * (i - 1), 1);
    tab(i) = noeuds.back().get();
    DdlNoeudElement dn(3);
    dn.noeuds_ddl(1) = X1;
    dn.noeuds_ddl(2) = X2;
    dn.noeuds_ddl(3) = X3;
    ddl.Change_un_ddlNoeudElement(i, dn);
  }
  ddl.Calcul_NbDdl();
  Mat_pleine loc(6, 6, 0.);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) loc(i, j) = (i == j) ? 4. : 1. / (i + j);
  Tableau<Tableau<int> > listes(1);
  listes(1).Change_taille(6);
  for (int k = 1; k <= 6; ++k) listes(1)(k) = k;
  Mat_pleine dense(6, 6, 0.);
  Mat_creuse_CompCol creuse(6, 6, listes);
  Assemblage assemb{Nb_assemb(1)};
  for (Mat_abstraite* m : {static_cast<Mat_abstraite*>(&dense), static_cast<Mat_abstraite*>(&creuse)})
  {
    assemb.AssembMatSym(*m, loc, ddl, tab);  // warms the work table and the pattern's look-ups
    assemb.AssembMatnonSym(*m, loc, ddl, tab);
    const long avant = nb_allocations;
    assemb.AssembMatSym(*m, loc, ddl, tab);
    assemb.AssembMatnonSym(*m, loc, ddl, tab);
    EXPECT_EQ(nb_allocations - avant, 0) << Nom_matrice(m->Type_matrice());
  }
  const Mat_creuse_CompCol& c = creuse;
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(c(i, j), dense(i, j)) << i << "," << j;
}

}  // namespace
