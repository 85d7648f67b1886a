/*
 * Reduces every geometric question to the position of node 1: tangent requests answer with indic
 * 0, and a projection step returns what Ref gives. The optional stored point plays no part in
 * these answers; it is copied deeply with its element and passes through the restart record. The
 * shape value is set to 1 by each constructor and never changes here.
 */
#include "boundary/FrontPointF.h"

#include <iostream>

#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "nodes/Noeud.h"
#include "reference_elements/GeomPoint.h"

FrontPointF::FrontPointF() : ElFrontiere(), phi(1, 1.) {}

FrontPointF::FrontPointF(const Tableau<Noeud*>& tab, const DdlElement& ddl, const Coordonnee* pt)
  : ElFrontiere(tab, ddl, 1), pt_stocke(pt == nullptr ? nullptr : new Coordonnee(*pt)), phi(1, 1.)
{
}

FrontPointF::FrontPointF(const FrontPointF& a)
  : ElFrontiere(a), pt_stocke(a.pt_stocke == nullptr ? nullptr : new Coordonnee(*a.pt_stocke)), phi(1, 1.)
{
}

FrontPointF::~FrontPointF() { delete pt_stocke; }

ElFrontiere& FrontPointF::operator=(const ElFrontiere& a)
{
  // The check must precede the static_cast below, which would be invalid on another kind.
  KV_VERIF(a.TypeFrontiere() == TypeFrontiere(),
           "\n erreur d'affectation, le deux membres non pas le meme type "
               << "\n ElFrontiere& FrontPointF::operator = (ElFrontiere& a) " << std::endl);
  // Without this exit, self-assignment would delete the stored point and then copy from it.
  if (this == &a)
    return *this;
  ElFrontiere::operator=(a);
  const FrontPointF& b = static_cast<const FrontPointF&>(a);
  delete pt_stocke;
  pt_stocke = b.pt_stocke == nullptr ? nullptr : new Coordonnee(*b.pt_stocke);
  return *this;
}

FrontPointF& FrontPointF::operator=(const FrontPointF& a)
{
  // The cast selects the virtual overload; without it this operator would call itself endlessly.
  operator=(static_cast<const ElFrontiere&>(a));
  return *this;
}

ElemGeomC0& FrontPointF::ElementGeometrique() const
{
  // Built on the first call, then shared by all points of the process.
  static GeomPoint point;
  return point;
}

ElFrontiere* FrontPointF::NevezElemFront(const Tableau<Noeud*>& tab, const DdlElement& ddl) const
{
  return new FrontPointF(tab, ddl);
}

Coordonnee FrontPointF::Ref() { return Position_la_plus_recente(*tabNoeud(1)); }

void FrontPointF::TangentRef(Droite&, Plan&, int& indic) { indic = 0; }

void FrontPointF::Tangent(const Coordonnee&, Coordonnee& P, Droite&, Plan&, int& indic)
{
  P = Ref();
  indic = 0;
}

void FrontPointF::AutreTangent(Droite&, Plan&, int& indic) { indic = 0; }

Tableau<Coordonnee>* FrontPointF::DernierTangent(Droite&, Plan&, int& indic, bool)
{
  indic = 0;
  return nullptr;
}

void FrontPointF::Affiche(Enum_dure temps) const
{
  const Noeud& noe = *tabNoeud(1);
  std::cout << "\n element frontiere de type FrontPointF , de noeuds sommets : \n ";
  std::cout << " noe: " << noe.Num_noeud() << " ";
  switch (temps)
  {
    case TEMPS_0: std::cout << noe.Coord0(); break;
    case TEMPS_t: std::cout << noe.Coord1(); break;
    // Falls back to an earlier position when the node lacks t+dt coordinates; the two cases above
    // read exactly the time asked for.
    default: std::cout << Position_la_plus_recente(noe); break;
  }
  std::cout << ", ";
}

Tableau<ElFrontiere*>& FrontPointF::Frontiere()
{
  // The sub-point holds the same node and builds its own sub-point only if asked, so the
  // construction does not recurse.
  if (tabfront.Taille() == 0)
  {
    tabfront.Change_taille(1);
    tabfront(1) = new FrontPointF(tabNoeud, ddlElem);
  }
  return tabfront;
}

Met_abstraite* FrontPointF::Metrique()
{
  KV_ARRET("\n erreur on ne doit pas calculer la métrique d'un point frontière!!"
           << "\n Met_abstraite * FrontPointFMetrique() " << std::endl);
}

void FrontPointF::Lecture_base_info_ElFrontiere_pour_projection(std::istream& ent)
{
  std::string nom;
  int avec = 0;
  // The leading word is only stepped over; the flag decides what follows.
  ent >> nom >> avec;
  if (avec != 0)
  {
    // A point already stored is reused as the target; otherwise one of the problem's dimension is
    // created to read into.
    if (pt_stocke == nullptr)
      pt_stocke = new Coordonnee(ParaGlob::Dimension());
    ent >> *pt_stocke;
  }
  else
  {
    // Flag 0 also removes a point held before the reading, so the element ends in the recorded
    // state.
    delete pt_stocke;
    pt_stocke = nullptr;
  }
}

void FrontPointF::Ecriture_base_info_ElFrontiere_pour_projection(std::ostream& sort)
{
  // The flag comes before the point because the reader needs it to know whether coordinates
  // follow.
  sort << " FrontPointF ";
  if (pt_stocke != nullptr)
    sort << " 1 " << *pt_stocke;
  else
    sort << " 0 ";
}
