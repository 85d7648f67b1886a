// Node table of a mesh put back in number order after a renumbering made outside it.

#include <iostream>

#include "frame/Verif.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"

void Maillage::Ordonne_noeuds_selon_numeros()
{
  const int n = tab_noeud.Taille();
  Tableau<Noeud*> nouveau(n, nullptr);
  for (int i = 1; i <= n; ++i)
  {
    const int num = tab_noeud(i)->Num_noeud();
    KV_VERIF(num >= 1 && num <= n && nouveau(num) == nullptr,
             "\n erreur, le numero " << num << " du noeud en position " << i << " du maillage " << idmail
                                     << " n'est pas un numero libre entre 1 et " << n
                                     << "\n Maillage::Ordonne_noeuds_selon_numeros() ");
    nouveau(num) = tab_noeud(i);
  }
  tab_noeud = nouveau;
  Efface_donnees_derivees();  // indexed by the former numbers
}
