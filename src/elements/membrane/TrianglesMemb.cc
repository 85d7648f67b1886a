#include "elements/membrane/TrianglesMemb.h"

namespace {

Tableau<Noeud*> Sommets(const Tableau<Noeud*>& tab)
{
  Tableau<Noeud*> s(3);
  for (int i = 1; i <= 3; i++) s(i) = tab(i);
  return s;
}

DdlElement Sommets(const DdlElement& ddl)
{
  DdlElement s(3);
  for (int i = 1; i <= 3; i++) s.Change_un_ddlNoeudElement(i, ddl(i));
  return s;
}

}  // namespace

FrontTriaCubSommets::FrontTriaCubSommets(const Tableau<Noeud*>& tab, const DdlElement& ddl)
  : FrontTriaLine(Sommets(tab), Sommets(ddl))
{
}

void Enregistre_triangles_membrane()
{
  TriaMembL1::cons.Enregistre();
  TriaMembQ3::cons.Enregistre();
  TriaMembQ3_cm1pti::cons.Enregistre();
  TriaQ3_cmpti1003::cons.Enregistre();
  TriaCub::cons.Enregistre();
  TriaCub_cm4pti::cons.Enregistre();
}
