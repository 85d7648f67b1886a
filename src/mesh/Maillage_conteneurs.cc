// Mesh-wide node operations: containers for quantities brought from the elements (with
// their contribution counters), forced degrees of freedom, reset of the coordinates, and
// the initial rigid motions read after a mesh.

#include <algorithm>
#include <iostream>
#include <list>
#include <string>

#include "containers/Basiques.h"
#include "elements/DirectionsPrincipales.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Ddl_etendu.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "geometry/Coordonnee.h"
#include "geometry/MvtSolide.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/TypeQuelconque.h"

namespace {

// The list as a table, in list order.
Tableau<Ddl_enum_etendu> En_table(const List_io<Ddl_enum_etendu>& l)
{
  // Tableau is indexed from 1 here, so the counter is incremented before use; an empty list gives
  // a table of size 0.
  Tableau<Ddl_enum_etendu> t(static_cast<int>(l.size()));
  int i = 0;
  for (const Ddl_enum_etendu& e : l) t(++i) = e;
  return t;
}

// Every value received c - 1 contributions since its counter went to 0 (the access that
// reads c adds one): the mean divides by that number, by 1 when there was none.
double Diviseur(int c) { return static_cast<double>(std::max(c - 1, 1)); }

void Moyenne_ddl_etendu(Noeud& noe, const Ddl_enum_etendu& e)
{
  // The value is reached before its counter is read, because Diviseur discounts that access. For
  // contributions 2, 4 and 9 the sum is 15 and the counter reads 4, so the mean is 15 / 3 = 5.
  // With no contribution the divisor is 1 and the value stays as it was.
  Ddl_etendu& d = noe.ModifDdl_etendu(e);
  d.Valeur() /= Diviseur(noe.DdlEtendue_update(e));
}

// Averages in place the quantities stored at the node. The mean comes before the conversion to
// principal directions, since it is the tensor that is averaged; directions from several elements
// cannot simply be summed.
void Moyenne_quelconques(Noeud& noe, const Tableau<List_io<TypeQuelconque>*>& tabQ)
{
  for (int k = 1; k <= tabQ.Taille(); ++k)
  {
    // A null entry is a slot without a list and is skipped.
    if (tabQ(k) == nullptr) continue;
    for (const TypeQuelconque& q : *tabQ(k))
    {
      // The list entry only supplies the identifier; the value divided is the node's own.
      const TypeQuelconque_enum_etendu& id = q.EnuTypeQuelconque();
      TypeQuelconque& tq = noe.ModifGrandeur_quelconque(id);
      *tq.Grandeur_pointee() /= Diviseur(noe.Grandeur_quelconque_update(id));
      // principal directions arrive as the nodal tensor: its own directions are kept
      if (DirectionsPrincipales::Est_direction(id.EnumTQ()))
        if (auto* t = dynamic_cast<Tab_Grandeur_Coordonnee*>(tq.Grandeur_pointee()))
          DirectionsPrincipales::Vers_directions(*t);
    }
  }
}

}  // namespace

// Gives each node the containers, then resets its counters so that accumulation starts from no
// contribution. The tables are built once, before the loop, and serve all the nodes.
void Maillage::AjoutConteneurAuNoeud(const List_io<Ddl_enum_etendu>& lienu,
                                     const Tableau<List_io<TypeQuelconque>*>& tabQ)
{
  const Tableau<Ddl_enum_etendu> tddl = En_table(lienu);
  std::list<TypeQuelconque> quelconques;
  for (int k = 1; k <= std::min(2, tabQ.Taille()); ++k)
    if (tabQ(k) != nullptr) quelconques.insert(quelconques.end(), tabQ(k)->begin(), tabQ(k)->end());
  // The lists are first joined in one std::list because the table needs its final size at
  // construction.
  Tableau<TypeQuelconque> tq(static_cast<int>(quelconques.size()));
  int i = 0;
  for (const TypeQuelconque& q : quelconques) tq(++i) = q;
  for (int n = 1; n <= tab_noeud.Taille(); ++n)
  {
    Noeud& noe = *tab_noeud(n);
    noe.AjoutTabDdl_etendu(tddl);
    noe.AjoutTabTypeQuelconque(tq);
    noe.Mise_non_update_Ddl_etendu();
    noe.Mise_non_update_grandeurs_quelconques();
  }
}

void Maillage::AjoutConteneurAuNoeud(TypeQuelconque& q)
{
  for (int n = 1; n <= tab_noeud.Taille(); ++n)
  {
    tab_noeud(n)->AjoutUnTypeQuelconque(q);
    tab_noeud(n)->Mise_non_update_grandeurs_quelconques();
  }
}

void Maillage::AjoutConteneurAuNoeud(const List_io<Ddl_enum_etendu>& lienu)
{
  const Tableau<Ddl_enum_etendu> tddl = En_table(lienu);
  for (int n = 1; n <= tab_noeud.Taille(); ++n)
  {
    Noeud& noe = *tab_noeud(n);
    noe.AjoutTabDdl_etendu(tddl);
    // The counters are reset one by one for the listed quantities, after their containers have
    // been added.
    for (const Ddl_enum_etendu& e : lienu) noe.Mise_non_update_Ddl_etendu(e);
  }
}

// Prepares an accumulation. The containers must already be on the nodes, since their presence is
// not tested here.
void Maillage::InitUpdateAuNoeud(const List_io<Ddl_enum_etendu>& lienu,
                                 const Tableau<List_io<TypeQuelconque>*>& tabQ, int)
{
  for (int n = 1; n <= tab_noeud.Taille(); ++n)
  {
    Noeud& noe = *tab_noeud(n);
    for (const Ddl_enum_etendu& e : lienu)
    {
      // The value is cleared before its counter because the access counts as a contribution. In
      // the reverse order, three contributions summing to 15 would be divided by 4 instead of 3.
      noe.ModifDdl_etendu(e).Valeur() = 0.;
      noe.Mise_non_update_Ddl_etendu(e);
    }
    for (int k = 1; k <= tabQ.Taille(); ++k)
    {
      if (tabQ(k) == nullptr) continue;
      for (const TypeQuelconque& q : *tabQ(k))
      {
        const TypeQuelconque_enum_etendu& id = q.EnuTypeQuelconque();
        *noe.ModifGrandeur_quelconque(id).Grandeur_pointee() *= 0.;
        // Same order as for the scalar values: the reset has to come after the access that clears
        // the quantity.
        noe.Mise_non_update_grandeurs_quelconques(id);
      }
    }
  }
}

void Maillage::InitUpdateAuNoeud(const List_io<Ddl_enum_etendu>& lienu)
{
  for (int n = 1; n <= tab_noeud.Taille(); ++n)
  {
    Noeud& noe = *tab_noeud(n);
    for (const Ddl_enum_etendu& e : lienu) noe.ModifDdl_etendu(e).Valeur() = 0.;
    noe.Mise_non_update_Ddl_etendu();
  }
}

void Maillage::InitUpdateAuNoeud(const Ddl_enum_etendu& e)
{
  for (int n = 1; n <= tab_noeud.Taille(); ++n)
  {
    Noeud& noe = *tab_noeud(n);
    noe.ModifDdl_etendu(e).Valeur() = 0.;
    noe.Mise_non_update_Ddl_etendu();
  }
}

// Closes the accumulation opened by InitUpdateAuNoeud by turning sums into means. Call it once per
// accumulation: a second call would divide the means again.
void Maillage::FinTransfertPtIntegAuNoeud(const List_io<Ddl_enum_etendu>& lienu,
                                          const Tableau<List_io<TypeQuelconque>*>& tabQ, int cas)
{
  // The case is checked before the loop, so a refused one leaves the nodes unchanged.
  KV_VERIF(cas == 1, "\n *** cas non implante, cas = " << cas << "\n  FinTransfertPtIntegAuNoeud(... ");
  for (int n = 1; n <= tab_noeud.Taille(); ++n)
  {
    Noeud& noe = *tab_noeud(n);
    for (const Ddl_enum_etendu& e : lienu) Moyenne_ddl_etendu(noe, e);
    Moyenne_quelconques(noe, tabQ);
  }
}

void Maillage::MoyenneCompteurAuNoeud(const Ddl_enum_etendu& e)
{
  for (int n = 1; n <= tab_noeud.Taille(); ++n) Moyenne_ddl_etendu(*tab_noeud(n), e);
}

void Maillage::Force_Ddl_aux_noeuds_a_une_valeur(Enum_ddl enu, const double& val, Enum_dure temps, bool tout_dim)
{
  // Any other instant is ignored silently.
  if (temps != TEMPS_0 && temps != TEMPS_t && temps != TEMPS_tdt) return;
  // The components of a family follow enu in the enumeration.
  int nb = 1;
  // The family has as many components as the space dimension, kept between 1 and 3; otherwise only
  // enu is forced.
  if (tout_dim && FoncDim(enu)) nb = std::max(1, std::min(3, ParaGlob::Dimension()));
  for (int n = 1; n <= tab_noeud.Taille(); ++n)
  {
    Noeud& noe = *tab_noeud(n);
    // Only enu is tested; its presence stands for that of the whole family.
    if (!noe.Existe_ici(enu)) continue;
    for (int k = 0; k < nb; ++k)
    {
      // In dimension 3 this covers enu, enu + 1 and enu + 2, so reordering the enumeration would
      // force the wrong unknowns.
      const Enum_ddl e = static_cast<Enum_ddl>(static_cast<int>(enu) + k);
      switch (temps)
      {
        case TEMPS_0: noe.Change_val_0(e, val); break;
        case TEMPS_t: noe.Change_val_t(e, val); break;
        // Only TEMPS_tdt can get here, given the filter at the top.
        default: noe.Change_val_tdt(e, val); break;
      }
    }
  }
}

void Maillage::Force_Ddl_etendu_aux_noeuds_a_zero(const Tableau<Ddl_enum_etendu>& tab)
{
  // Nodes without the container are skipped, unlike in InitUpdateAuNoeud.
  for (int k = 1; k <= tab.Taille(); ++k)
    for (int n = 1; n <= tab_noeud.Taille(); ++n)
      if (tab_noeud(n)->Existe_ici_ddlEtendu(tab(k))) tab_noeud(n)->ModifDdl_etendu(tab(k)).Valeur() = 0.;
}

void Maillage::Init_Xi_t_et_tdt_de_0()
{
  for (int n = 1; n <= tab_noeud.Taille(); ++n)
  {
    Noeud& noe = *tab_noeud(n);
    // One copy of the initial position feeds both later instants, which makes the displacement
    // zero at each.
    const Coordonnee x0(noe.Coord0());
    noe.Change_coord1(x0);
    noe.Change_coord2(x0);
  }
}

void Maillage::Lecture_des_mouvements_solides(UtilLecture* entreePrinc)
{
  const bool bavard = ParaGlob::NiveauImpression() > 5;
  if (entreePrinc->ligne_filtree.find("def_mouvement_solide_initiaux_") != std::string::npos)
  {
    if (bavard) std::cout << " lecture des mouvements solides initiaux " << std::endl;
    entreePrinc->NouvelleDonnee();
  }
  MvtSolide mvt;
  mvt.Lecture_mouvements_solides(entreePrinc);
  // Without a motion the reader is not advanced, so the current line remains for the caller.
  if (!mvt.ExisteMvtSolide()) return;
  if (bavard) std::cout << " traitement des mouvements solides sur le maillage " << std::endl;
  entreePrinc->NouvelleDonnee();

  const int nbn = tab_noeud.Taille();
  const std::list<String_et_entier>& centres = mvt.Liste_ident_centreNoeud();
  if (!centres.empty())
  {
    std::list<Coordonnee> positions;
    // Walks in step with the centres; when this list is shorter, the message simply carries no
    // location.
    auto lieu = mvt.Lieux_centreNoeud().begin();
    for (const String_et_entier& c : centres)
    {
      const std::string ici = lieu != mvt.Lieux_centreNoeud().end() ? *lieu++ : std::string();
      // A centre given without a mesh name belongs to this mesh.
      if (c.nom1.empty() || c.nom1 == nomDuMaillage)
      {
        // Every number outside the mesh stops, 0 included, and each says why.
        KV_VERIF(c.n >= 1 && c.n <= nbn, "\n *** erreur sur le numero de noeud de centre de rotation = "
                                             << c.n << " on ne peut pas appliquer la rotation : le noeud " << c.n
                                             << " du centre (centre_noeud_=) n'existe pas dans le maillage "
                                             << nomDuMaillage << ici << std::endl);
        // Positions are stored in the order of the centres and before any node moves, so a centre
        // that is itself a mesh node is taken at its original place.
        positions.push_back(tab_noeud(c.n)->Coord0());
      }
      else  // the motion cannot run without that centre: stop rather than use wrong centres
        KV_ARRET("\n *** erreur sur le numero de noeud concerne un autre maillage = "
                 << c.nom1 << " cette option n'est pas prise en compte  (le centre (centre_noeud_=) d'un mouvement "
                 << "solide initial est un noeud du maillage " << nomDuMaillage << ")" << ici << std::endl);
    }
    // The motions need these positions before they are applied below.
    mvt.RenseigneCentreNoeud(positions);
  }
  for (int n = 1; n <= nbn; ++n)
  {
    Noeud& noe = *tab_noeud(n);
    // Only the initial position is rewritten; Init_Xi_t_et_tdt_de_0 must run afterwards for the
    // other two instants to follow.
    Coordonnee x(noe.Coord0());
    noe.Change_coord0(mvt.AppliqueMvtSolide(x));
  }
}
