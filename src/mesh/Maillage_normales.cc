// Nodal normals of a mesh: the mean normal of the surface elements and the mean normal of
// the exterior boundary at each node, stored in the nodes as coordinate quantities.

#include <algorithm>
#include <cmath>
#include <iostream>
#include <list>
#include <vector>

#include "boundary/ElFrontiere.h"
#include "boundary/Front.h"
#include "elements/Element.h"
#include "enums/EnumTypeQuelconque.h"
#include "enums/Enum_type_geom.h"
#include "enums/TypeQuelconque_enum_etendu.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "geometry/Coordonnee.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/TypeQuelconque.h"

namespace {

const char* const lieu_surf = "\n Maillage::MiseAjourNormaleAuxNoeuds() \n";
const char* const lieu_surf_tdt = "\n Maillage::MiseAjourNormaleAuxNoeuds_de_tdt_vers_T() \n";
const char* const lieu_front = "\n Maillage::InitNormaleAuxNoeuds() \n";
// Ends of the warning of a node without mean normal.
const char* const a_t0 = " n'a pas de normale moyenne definie a t0";
const char* const a_t = " n'ont pas de normale moyenne definie a t ";
const char* const a_t_depuis_tdt = " n'ont pas de normale moyenne definie a t";

// How the contributions of the Fronts are combined.
enum class Regle
{
  alignee,   // added when aligned with the sum so far, subtracted otherwise (the first added)
  initiale   // added, unless it would cancel the sum exactly (then subtracted)
};

// Attaches a zero coordinate quantity e of dimension dim to the nodes lacking it; the
// others keep theirs.
void Attache(const Tableau<Noeud*>& noeuds, EnumTypeQuelconque e, int dim)
{
  const TypeQuelconque proto(e, EPS11, Grandeur_coordonnee(Coordonnee(dim)));
  for (int i = 1; i <= noeuds.Taille(); ++i)
    noeuds(i)->AjoutUnTypeQuelconque(proto);
}

// The value of quantity id of noe, for modification; the node must hold it.
Coordonnee& ValeurNormale(Noeud& noe, const TypeQuelconque_enum_etendu& id, const char* lieu)
{
  KV_VERIF(noe.Existe_ici(id), "\n *** erreur, le noeud " << noe.Num_noeud() << " du maillage " << noe.Num_Mail()
                                   << " n'a pas de normale " << id.NomPlein()
                                   << " : les normales aux noeuds n'ont pas ete initialisees (InitNormaleAuxNoeuds)"
                                   << lieu);
  return static_cast<Grandeur_coordonnee*>(noe.ModifGrandeur_quelconque(id).Grandeur_pointee())->ConteneurCoordonnee();
}

const Coordonnee& Valeur_const(const Noeud& noe, const TypeQuelconque_enum_etendu& id)
{
  return static_cast<const Grandeur_coordonnee*>(noe.Grandeur_quelconque(id).Const_Grandeur_pointee())
      ->ConteneurCoordonnee_const();
}

// Aligned rule for a unit contribution n. One perpendicular to the sum (the faces at an
// edge or a corner of a solid) is added: only one pointing measurably against the sum is
// subtracted, so that rounding never decides between the two.
bool Ajoutee_alignee(const Coordonnee& N, const Coordonnee& n, int nb)
{
  return nb == 0 || N * n >= -ConstMath::pasmalpetit * N.Norme();
}

void Combine_alignee(Coordonnee& N, const Coordonnee& n, int nb)
{
  if (Ajoutee_alignee(N, n, nb))
    N += n;
  else
    N -= n;
}

void Combine_initiale(Coordonnee& N, const Coordonnee& n)
{
  double somme2 = 0.;
  for (int i = 1; i <= N.Dimension(); ++i)
    somme2 += (N(i) + n(i)) * (N(i) + n(i));
  if (N.Norme() > 1e-7 && std::sqrt(somme2) < 1e-10)
    N -= n;
  else
    N += n;
}

// Mean of nb unit contributions summed in N, normalised. A mean of unit vectors shorter
// than round-off means that they cancel: no normal (zero, and false) rather than a
// direction made of noise.
bool Moyenne(Coordonnee& N, int nb)
{
  if (nb == 0)
    return true;
  N /= nb;
  const double norme = N.Norme();
  if (norme > ConstMath::pasmalpetit)
  {
    N /= norme;
    return true;
  }
  N.Zero();
  return false;
}

// Numbers of the nodes left without a mean normal, sorted, each once.
void Uniques(std::vector<int>& nums)
{
  std::sort(nums.begin(), nums.end());
  nums.erase(std::unique(nums.begin(), nums.end()), nums.end());
}

// Mean normal at noe of the surface elements of `elements` (3D only) at temps, into N; n
// is a work point of the problem's dimension. A node whose contributions cancel is added
// to sans_normale. Without avec_surfaces (the mesh holds no surface element) the elements
// are not visited: the mean is zero.
// The updates give two more work points, N0 and n0: each element then takes the sign the
// aligned rule gave it at t0, replayed on its normals at t0. The aligned rule on the
// current normals would subtract a face of a crease of 90 degrees as soon as the fold
// closes by a hair, and flip the mean as the shell turns or stretches; the sign of t0
// holds at any angle and also keeps elements of opposite orientations consistent.
void Normale_surface(const List_io<Element*>& elements, const Noeud& noe, Enum_dure temps, const char* lieu,
                     std::vector<int>& sans_normale, Coordonnee& N, Coordonnee& n, bool avec_surfaces = true,
                     Coordonnee* N0 = nullptr, Coordonnee* n0 = nullptr)
{
  N.Zero();
  const bool suivie = N0 != nullptr && n0 != nullptr && temps != TEMPS_0;
  if (suivie)
    N0->Zero();
  int nb = 0;
  if (ParaGlob::Dimension() == 3 && avec_surfaces)
    for (Element* el : elements)
    {
      if (Type_geom_generique(el->Id_geometrie()) != SURFACE)
        continue;
      const int r = el->CalculNormale_noeud(temps, noe, n);
      KV_VERIF(r != 0, "\n*** erreur, le calcul de la normale n'est pas possible "
                           << "\n pour le noeud " << noe.Num_noeud() << " du maillage " << noe.Num_Mail()
                           << "\n par rapport  a l'element " << el->Num_elt_const() << " du maillage "
                           << el->Num_maillage() << lieu);
      if (r == 2)
        continue;
      if (suivie && el->CalculNormale_noeud(TEMPS_0, noe, *n0) == 1)
      {
        const bool ajoutee = Ajoutee_alignee(*N0, *n0, nb);
        if (ajoutee)
        {
          *N0 += *n0;
          N += n;
        }
        else
        {
          *N0 -= *n0;
          N -= n;
        }
      }
      else
        Combine_alignee(N, n, nb);
      ++nb;
    }
  if (!Moyenne(N, nb))
    sans_normale.push_back(noe.Num_noeud());
}

// Mean normal at noe of the Fronts of `fronts` at temps, into N; (1) in dimension 1. The
// updates give the node's mean at t0 as reference, and n0 as a work point.
void Normale_frontiere(const List_io<Front*>& fronts, const Noeud& noe, Enum_dure temps, Regle regle,
                       Coordonnee& N, Coordonnee& n, const Coordonnee* reference = nullptr,
                       Coordonnee* n0 = nullptr)
{
  N.Zero();
  if (ParaGlob::Dimension() == 1)
  {
    N(1) = 1.;
    return;
  }
  int nb = 0;
  for (Front* fr : fronts)
  {
    const int r = fr->Eleme()->CalculNormale_noeud(temps, noe, n);
    if (r == 0)
    {
      std::cout << "\n*** erreur, le calcul de la normale n'est pas possible "
                << "\n pour le noeud " << noe.Num_noeud() << " du maillage " << noe.Num_Mail()
                << "\n par rapport  a l'element de frontiere ";
      fr->Affiche(1);
      KV_ARRET(lieu_front);
    }
    if (r == 2)
      continue;
    if (regle == Regle::initiale)
      Combine_initiale(N, n);
    else if (reference != nullptr && n0 != nullptr)
    {
      // Rule of the updates: a face keeps the sign it took in the mean at t0, that of the
      // product of its normal at t0 with the mean at t0 (without that mean, the aligned
      // rule). The outward normals at an edge or a corner make an acute angle with their
      // mean whatever the angle between them, so that they all add up however the body
      // turns or stretches (the aligned rule subtracts a face at a corner of 90 degrees or
      // less), and a fold keeps its side. The sign is found once per face and node.
      int signe = fr->Signe_normale_t0(&noe);
      if (signe == 0 && reference->Norme() != 0. && fr->Eleme()->CalculNormale_noeud(TEMPS_0, noe, *n0) == 1)
      {
        signe = (*n0 * *reference >= 0.) ? 1 : -1;
        fr->Garde_signe_normale_t0(&noe, signe);
      }
      if (signe == 1)
        N += n;
      else if (signe == -1)
        N -= n;
      else
        Combine_alignee(N, n, nb);
    }
    else
      Combine_alignee(N, n, nb);
    ++nb;
  }
  Moyenne(N, nb);
}

// Adds to sans_normale the nodes of the Fronts whose quantity id is zero.
void Fronts_sans_normale(std::list<Front>& fronts, const TypeQuelconque_enum_etendu& id,
                         std::vector<int>& sans_normale)
{
  for (Front& fr : fronts)
  {
    const Tableau<Noeud*>& tn = fr.Eleme()->TabNoeud_const();
    for (int j = 1; j <= tn.Taille(); ++j)
      if (Valeur_const(*tn(j), id).Norme() == 0.)
        sans_normale.push_back(tn(j)->Num_noeud());
  }
}

// The Fronts holding node number i (none beyond the index).
const List_io<Front*>& Fronts_du_noeud(const Tableau<List_io<Front*> >& indice_NFr, int i)
{
  static const List_io<Front*> aucun;
  return i <= indice_NFr.Taille() ? indice_NFr(i) : aucun;
}

}  // namespace

void Maillage::InitNormaleAuxNoeuds()
{
  const int dim = ParaGlob::Dimension();
  const TypeQuelconque_enum_etendu surf_0(NN_SURF_t0), surf_t(NN_SURF_t);
  const TypeQuelconque_enum_etendu front_0(N_FRONT_t0), front_t(N_FRONT_t);
  Coordonnee N(dim), n(dim);

  Attache(tab_noeud, NN_SURF_t0, dim);
  Attache(tab_noeud, NN_SURF_t, dim);
  std::vector<int> sans_normale;
  const Tableau<List_io<Element*> >& ind = Indice();
  for (int i = 1; i <= tab_noeud.Taille(); ++i)
  {
    Noeud& noe = *tab_noeud(i);
    Normale_surface(ind(i), noe, TEMPS_0, lieu_surf, sans_normale, N, n);
    ValeurNormale(noe, surf_0, lieu_surf) = N;
  }

  const Tableau<List_io<Front*> >& ind_NFr = Indice_NFr();
  Attache(tab_noeud, N_FRONT_t0, dim);
  Attache(tab_noeud, N_FRONT_t, dim);
  for (int i = 1; i <= tab_noeud.Taille(); ++i)
  {
    Noeud& noe = *tab_noeud(i);
    Normale_frontiere(Fronts_du_noeud(ind_NFr, i), noe, TEMPS_0, Regle::initiale, N, n);
    ValeurNormale(noe, front_0, lieu_front) = N;
  }
  Fronts_sans_normale(listFrontiere, front_0, sans_normale);
  // at t0 each node is named; the updates say it once for the run
  Uniques(sans_normale);
  for (int num : sans_normale)
    std::cout << "\n*** attention le noeud " << num << " du maillage " << idmail << a_t0;
  std::cout << std::flush;
  sans_normale_dites = false;
  for (Front& fr : listFrontiere)
  {
    const Tableau<Noeud*>& tn = fr.Eleme()->TabNoeud_const();
    for (int j = 1; j <= tn.Taille(); ++j)
      ValeurNormale(*tn(j), front_t, lieu_front) = Valeur_const(*tn(j), front_0);
  }
}

namespace {

// The common body of the two updates; the nodes left without a normal, sorted.
std::vector<int> Mise_a_jour(Maillage& mail, const Tableau<List_io<Element*> >& ind,
                             const Tableau<List_io<Front*> >& ind_NFr, Enum_dure temps, const char* lieu_s)
{
  std::vector<int> sans_normale;
  const int dim = ParaGlob::Dimension();
  const TypeQuelconque_enum_etendu surf_t(NN_SURF_t), front_t(N_FRONT_t), front_0(N_FRONT_t0);
  // work points kept from call to call: the update runs at every step
  static Coordonnee N, n, N0, n0;
  N.Change_dim(dim);
  n.Change_dim(dim);
  N0.Change_dim(dim);
  n0.Change_dim(dim);
  // a mesh of volumes has no surface element: one look at its elements spares visiting
  // those of every node at every step
  bool avec_surfaces = false;
  for (int j = 1; !avec_surfaces && j <= mail.Nombre_element(); ++j)
    avec_surfaces = Type_geom_generique(mail.Element_mail(j).Id_geometrie()) == SURFACE;
  const Tableau<Noeud*>& noeuds = mail.Tab_noeud();
  for (int i = 1; i <= noeuds.Taille(); ++i)
  {
    Noeud& noe = *noeuds(i);
    Normale_surface(ind(i), noe, temps, lieu_s, sans_normale, N, n, avec_surfaces, &N0, &n0);
    // At t, a problem of dimension 1 takes (1) as surface normal too.
    if (dim == 1 && temps == TEMPS_t)
      N(1) = 1.;
    ValeurNormale(noe, surf_t, lieu_s) = N;
  }
  for (int i = 1; i <= noeuds.Taille(); ++i)
  {
    Noeud& noe = *noeuds(i);
    Normale_frontiere(Fronts_du_noeud(ind_NFr, i), noe, temps, Regle::alignee, N, n, &Valeur_const(noe, front_0),
                      &n0);
    ValeurNormale(noe, front_t, lieu_front) = N;
  }
  Fronts_sans_normale(mail.ListFront(), front_t, sans_normale);
  Uniques(sans_normale);
  return sans_normale;
}

}  // namespace

void Maillage::Dit_sans_normale(const std::vector<int>& sans_normale, const char* quand)
{
  if (sans_normale.empty() || sans_normale_dites)
    return;
  sans_normale_dites = true;
  std::cout << "\n*** attention " << sans_normale.size() << " noeud(s) du maillage " << idmail << quand << " :";
  const std::size_t nb_cites = 10;
  for (std::size_t k = 0; k < sans_normale.size() && k < nb_cites; ++k)
    std::cout << " " << sans_normale[k];
  if (sans_normale.size() > nb_cites)
    std::cout << " ...";
  std::cout << " (dit une seule fois pour le calcul)" << std::flush;
}

void Maillage::MiseAjourNormaleAuxNoeuds_de_tdt_vers_T()
{
  const Tableau<List_io<Element*> >& ind = Indice();
  Dit_sans_normale(Mise_a_jour(*this, ind, Indice_NFr(), TEMPS_tdt, lieu_surf_tdt), a_t_depuis_tdt);
}

void Maillage::MiseAjourNormaleAuxNoeuds()
{
  const Tableau<List_io<Element*> >& ind = Indice();
  Dit_sans_normale(Mise_a_jour(*this, ind, Indice_NFr(), TEMPS_t, lieu_surf), a_t);
}
