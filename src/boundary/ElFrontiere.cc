#include "boundary/ElFrontiere.h"

#include <iostream>

#include "frame/Verif.h"
#include "mesh/Noeud.h"
#include "reference_elements/ElemGeomC0.h"

ElFrontiere::ElFrontiere(const Tableau<Noeud*>& tab, const DdlElement& ddl, int nbnoeud)
{
  KV_VERIF(nbnoeud == tab.Taille() && nbnoeud == ddl.NbNoeud(),
           "\nErreur : mauvais dimensionnement de tableau"
               << " \n nbnoeud = " << nbnoeud << ", dim tableau de noeud " << tab.Taille() << " , dim ddlelem "
               << ddl.NbNoeud() << "\nElFrontiere::ElFrontiere (int nbnoeud,Tableau <Noeud *>&"
               << " tab,DdlElement& TddlElem,int nbnoeud ) " << std::endl);
  tabNoeud = tab;
  ddlElem = ddl;
}

ElFrontiere& ElFrontiere::operator=(const ElFrontiere& a)
{
  tabNoeud = a.tabNoeud;
  ddlElem = a.ddlElem;
  return *this;
}

bool ElFrontiere::operator==(const ElFrontiere& a) const
{
  if (TypeFrontiere() != a.TypeFrontiere())
    return false;
  if (tabNoeud.Taille() != a.tabNoeud.Taille())
    return false;
  if (tabNoeud.Taille() == 0)
    return true;
  if (tabNoeud(1)->Num_Mail() != a.tabNoeud(1)->Num_Mail())
    return false;
  static const std::string lieu = "\n ElFrontiere::MemeNoeud(... ";
  if (tabNoeud.Taille() <= 2)
    return MemesNoeudsParTranches(tabNoeud, a.tabNoeud, Tableau<int>(), lieu);
  return MemesNoeudsParTranches(tabNoeud, a.tabNoeud, ElementGeometrique().Ind(), lieu);
}

Enum_type_geom ElFrontiere::Type_geom_front() const
{
  return Type_geom_generique(ElementGeometrique().TypeGeometrie());
}

bool MemesNoeudsParTranches(const Tableau<Noeud*>& a, const Tableau<Noeud*>& b, const Tableau<int>& ind,
                            const std::string& lieu)
{
  const int n = a.Taille();
  if (n != b.Taille())
    return false;
  if (n == 0)
    return true;
  if (n == 1)
    return a(1) == b(1);
  if (n == 2)
  {
    if (a(1) == b(1))
      return a(2) == b(2);
    if (a(1) == b(2))
      return a(2) == b(1);
    return false;
  }
  KV_VERIF(ind.Taille() != 0, "\n *** erreur, pas de tranche de nb de noeud definie " << lieu << std::endl);
  int s = 1;  // first position of the slice
  for (int j = 1; j <= ind.Taille(); j++)
  {
    const int d = ind(j);
    KV_VERIF(d >= 1, "\n *** erreur, une tranche de nb de noeud est nulle "
                         << " tableau ind: " << ind << lieu << std::endl);
    const int e = s + d - 1;  // last position of the slice
    // Position in a of b's first node of the slice.
    int k = 0;
    for (int p = s; p <= e; p++)
      if (a(p) == b(s))
      {
        k = p;
        break;
      }
    if (k == 0)
      return false;
    if (d > 1)
    {
      const auto suivant = [s, e](int p) { return p == e ? s : p + 1; };
      const auto precedent = [s, e](int p) { return p == s ? e : p - 1; };
      int pos;
      bool avant;
      if (a(suivant(k)) == b(s + 1))
      {
        pos = suivant(k);
        avant = true;
      }
      else if (a(precedent(k)) == b(s + 1))
      {
        pos = precedent(k);
        avant = false;
      }
      else
        return false;
      for (int l = 1; l <= d - 2; l++)
      {
        pos = avant ? suivant(pos) : precedent(pos);
        if (a(pos) != b(s + l + 1))
          return false;
      }
    }
    s = e + 1;
  }
  return true;
}
