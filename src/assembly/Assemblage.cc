// Assembly of element contributions at the global positions of one case.

#include "assembly/Assemblage.h"

#include <algorithm>
#include <cmath>

#include "Resolin/MatBand.h"
#include "Resolin/Mat_abstraite.h"
#include "Resolin/Mat_creuse_CompCol.h"
#include "Resolin/Mat_pleine.h"
#include "enums/Enum_ddl.h"
#include "frame/Verif.h"
#include "geometry/Vecteur.h"
#include "nodes/Ddl.h"
#include "nodes/DdlElement.h"
#include "nodes/Noeud.h"

namespace {

// Element k (from 1) of a table of n elements starting at t, with the table's own check.
template <class T>
inline const T& Element_verifie(const T* t, int n, int k)
{
  if (k <= 0 || k > n) TableauErreur::Indice(k, n);
  return t[k - 1];
}

// The first element of a table, null when empty.
template <class T>
inline const T* Debut(const Tableau<T>& t)
{
  return t.Taille() > 0 ? &t(1) : nullptr;
}

// Calls action(l, P) for every local index l of the element layout whose degree of freedom
// takes part in case cas, P its global position; ligne ends the message of a missing one.
template <class Action>
inline void Parcours(const DdlElement& ddl, const Tableau<Noeud*>& noeuds, int cas, const char* ligne,
                     Action&& action)
{
  int l = 1;
  const int nbn = noeuds.Taille();
  for (int i = 1; i <= nbn; ++i)
  {
    const Noeud& noe = *noeuds(i);
    // the node's tables, read once for all its kinds; those of the case at its first
    // taking part kind
    const Tableau<Enum_ddl>& genres = ddl(i).noeuds_ddl;
    const Tableau<int>& index = noe.Table_enum();
    const Tableau<Ddl>& ddls = noe.Tab_ddl();
    const int nbd = genres.Taille(), n_index = index.Taille(), n_ddls = ddls.Taille();
    const Enum_ddl* const g = Debut(genres);
    const int* const ix = Debut(index);
    const Ddl* const dl = Debut(ddls);
    const int* rg = nullptr;
    int n_rg = 0;
    bool rangs_lus = false;
    int debut = 0;
    bool debut_lu = false;
    for (int j = 0; j < nbd; ++j, ++l)
    {
      const Enum_ddl d = g[j];
      // a degree of freedom the node does not hold has nothing to assemble; one look-up of
      // its place in the node serves both tests of its status
      const int k = Element_verifie(ix, n_index, static_cast<int>(d));
      if (k == 0) continue;
      const Ddl& dd = Element_verifie(dl, n_ddls, k);
      if (!dd.Service() || !dd.UneVariable()) continue;
      if (!rangs_lus)
      {
        const Tableau<int>& rangs = noe.Rangs_actifs(cas);
        n_rg = rangs.Taille();
        rg = Debut(rangs);
        rangs_lus = true;
      }
      const int r = Element_verifie(rg, n_rg, static_cast<int>(d));
      int P = -1;
      if (r != 0)
      {
        if (!debut_lu)
        {
          debut = noe.PosiAssemb(cas);
          debut_lu = true;
        }
        P = debut + r;
      }
      KV_VERIF(P != -1, "\nErreur : ddl " << Nom_ddl(d) << " inexistant  pour le cas de charge " << cas << "\n"
                                          << ligne);
      action(l, P);
    }
  }
}

// vglob(P) += vloc(l) through the checked accesses: an index outside either vector stops
// the run with the vector's message (kept out of the assembly loop).
[[gnu::noinline, gnu::cold]] void Ajout_verifie(Vecteur& vglob, const Vecteur& vloc, int P, int l)
{
  vglob(P) += vloc(l);
}

const char* const ligne_SM1 = "Assemblage::AssemSM ( un seul second membre\n";
const char* const ligne_SMn = "Assemblage::AssemSM ( plusieurs second membres\n";
const char* const ligne_sym = "Assemblage::AssembMatSym ( \n";
const char* const ligne_nonsym = "Assemblage::AssembMatnonSym ( \n";
const char* const ligne_diag = "Assemblage::AssembDiagonale( .... \n";
const char* const ligne_major = "Assemblage::AssembDiagoMajorValPropre ( \n";

}  // namespace

Assemblage::Assemblage()
{
  KV_ARRET("\n ***************************************************** "
           << " \n erreur : le constructeur par défaut de la classe assemblage"
           << " ne doit pas être utilisé, car le numéro d'assemblage doit être "
           << " fixé !!"
           << "\n Assemblage::Assemblage ()");
}

void Assemblage::AssemSM(Vecteur& vglob, const Vecteur& vloc, const DdlElement& ddl,
                         const Tableau<Noeud*>& noeuds)
{
  const int ng = vglob.Taille(), nl = vloc.Taille();
  double* g = vglob.Pointeur_vect();
  const double* e = vloc.Pointeur_vect();
  // the common case: every position found and within both vectors, checked once for the
  // element; the adds are those of the checked traversal, in its order
  Etendue et;
  if (Positions_directes(ddl, noeuds, et) && (et.n == 0 || (et.pmin >= 1 && et.pmax <= ng && et.lmax <= nl)))
  {
    const std::pair<int, int>* p = positions.data();
    for (int s = 0; s < et.n; ++s) g[p[s].second - 1] += e[p[s].first - 1];
    return;
  }
  Parcours(ddl, noeuds, nb_assemb.n, ligne_SM1, [&](int l, int P) {
    if (P < 1 || P > ng || l < 1 || l > nl)
      Ajout_verifie(vglob, vloc, P, l);
    else
      g[P - 1] += e[l - 1];
  });
}

void Assemblage::AssemSM(Tableau<Vecteur>& vglob, const Tableau<Vecteur*>& vloc, const DdlElement& ddl,
                         const Tableau<Noeud*>& noeuds)
{
  const int nb = vglob.Taille();
  Etendue et;
  if (Positions_directes(ddl, noeuds, et))
  {
    for (int s = 0; s < et.n; ++s)
    {
      const int l = positions[static_cast<size_t>(s)].first, P = positions[static_cast<size_t>(s)].second;
      for (int k = 1; k <= nb; ++k) vglob(k)(P) += (*vloc(k))(l);
    }
    return;
  }
  Parcours(ddl, noeuds, nb_assemb.n, ligne_SMn, [&](int l, int P) {
    for (int k = 1; k <= nb; ++k) vglob(k)(P) += (*vloc(k))(l);
  });
}

void Assemblage::Positions(const DdlElement& ddl, const Tableau<Noeud*>& noeuds, const char* ligne)
{
  Etendue et;
  if (Positions_directes(ddl, noeuds, et))
  {
    positions.resize(static_cast<size_t>(et.n));
    return;
  }
  positions.clear();
  Parcours(ddl, noeuds, nb_assemb.n, ligne, [&](int l, int P) { positions.emplace_back(l, P); });
}

bool Assemblage::Positions_directes(const DdlElement& ddl, const Tableau<Noeud*>& noeuds, Etendue& et)
{
  // in service and a variable: one bit per status
  constexpr unsigned participe = Ddl::masque_service & Ddl::masque_variable;
  const int nbn = noeuds.Taille();
  et = Etendue();
  if (nbn == 0) return true;
  if (ddl.NbNoeud() < nbn) return false;
  Noeud* const* const tn = &noeuds(1);
  const DdlNoeudElement* const td = &ddl(1);
  const int cas = nb_assemb.n;
  int n = 0, l = 0;
  for (int i = 0; i < nbn; ++i)
  {
    const Noeud& noe = *tn[i];
    const Tableau<Enum_ddl>& genres = td[i].noeuds_ddl;
    const int nbd = genres.Taille();
    if (nbd == 0) continue;
    // the case's tables of the node, read even when none of its unknowns takes part (a
    // case not recorded for it is left to the checked traversal)
    int debut = 0;
    const Tableau<int>* rangs = nullptr;
    if (!noe.Positions_cas(cas, debut, rangs)) return false;
    if (static_cast<size_t>(n + nbd) > positions.size()) positions.resize(static_cast<size_t>(n + nbd));
    std::pair<int, int>* const p = positions.data();
    const Tableau<int>& index = noe.Table_enum();
    const Tableau<Ddl>& ddls = noe.Tab_ddl();
    // a kind must be within both tables by kind
    const unsigned n_cle = static_cast<unsigned>(std::min(index.Taille(), rangs->Taille()));
    const unsigned n_ddls = static_cast<unsigned>(ddls.Taille());
    const Enum_ddl* const g = &genres(1);
    const int* const ix = Debut(index);
    const int* const rg = Debut(*rangs);
    const Ddl* const dl = Debut(ddls);
    for (int j = 0; j < nbd; ++j)
    {
      const unsigned d = static_cast<unsigned>(g[j]) - 1u;
      if (d >= n_cle) return false;
      const unsigned k = static_cast<unsigned>(ix[d]);
      if (k == 0) continue;
      if (k > n_ddls) return false;
      const unsigned s = static_cast<unsigned>(dl[k - 1].Retour_Fixe());
      if (s > 15u) return false;
      if (((participe >> s) & 1u) == 0) continue;
      const int r = rg[d];
      if (r == 0) return false;
      p[n].first = l + j + 1;
      p[n].second = debut + r;
      ++n;
    }
    l += nbd;
  }
  if (n == 0) return true;
  const std::pair<int, int>* const p = positions.data();
  int pmin = p[0].second, pmax = p[0].second;
  for (int s = 1; s < n; ++s)
  {
    pmin = std::min(pmin, p[s].second);
    pmax = std::max(pmax, p[s].second);
  }
  et.n = n;
  et.lmax = p[n - 1].first;
  et.pmin = pmin;
  et.pmax = pmax;
  return true;
}

void Assemblage::AssembMatSym(Mat_abstraite& matglob, const Mat_abstraite& matloc, const DdlElement& ddl,
                              const Tableau<Noeud*>& noeuds)
{
  Positions(ddl, noeuds, ligne_sym);
  if (Mat_creuse_CompCol* creuse = dynamic_cast<Mat_creuse_CompCol*>(&matglob))
    if (AssembCreuseSym(*creuse, matloc)) return;
  if (MatBand* bande = dynamic_cast<MatBand*>(&matglob))
    if (AssembBandeSym(*bande, matloc)) return;
  for (const std::pair<int, int>& a : positions)
  {
    const int l = a.first, P = a.second;
    for (const std::pair<int, int>& b : positions)
    {
      const int m = b.first, Q = b.second;
      if (Q < P) continue;
      const double kml = matloc(m, l), klm = matloc(l, m);
      if (Q == P)
      {
        if (kml != 0. || klm != 0.) matglob(P, P) += (kml + klm) * 0.5;
        continue;
      }
      // every pair is mirrored, zero or not (a no-op on a symmetric storage); one look-up
      // of (P, Q) serves both
      double& pq = matglob(P, Q);
      if (kml != 0. || klm != 0.) pq += (kml + klm) * 0.5;
      matglob(Q, P) = pq;
    }
  }
}

bool Assemblage::AssembBandeSym(MatBand& matglob, const Mat_abstraite& matloc)
{
  const int n = static_cast<int>(positions.size());
  if (n == 0) return true;
  const Mat_pleine* pleine = dynamic_cast<const Mat_pleine*>(&matloc);
  if (pleine == nullptr) return false;
  int pmin = positions[0].second, pmax = pmin, lmin = positions[0].first, lmax = lmin;
  for (const std::pair<int, int>& a : positions)
  {
    lmin = std::min(lmin, a.first);
    lmax = std::max(lmax, a.first);
    pmin = std::min(pmin, a.second);
    pmax = std::max(pmax, a.second);
  }
  if (pmin < 1 || pmax > matglob.Nb_ligne() || pmax - pmin >= matglob.Nb_colonne() || lmin < 1 ||
      lmax > pleine->Nb_ligne() || lmax > pleine->Nb_colonne())
    return false;
  Mat_pleine& loc = const_cast<Mat_pleine&>(*pleine);  // row views, only read
  lignes_loc.resize(static_cast<size_t>(n));
  for (int s = 0; s < n; ++s) lignes_loc[s] = loc.Ligne_set(positions[s].first).Pointeur_vect();
  for (int s = 0; s < n; ++s)
  {
    const int l = positions[s].first, P = positions[s].second;
    const double* ligne_l = lignes_loc[s];
    for (int t = 0; t < n; ++t)
    {
      const int m = positions[t].first, Q = positions[t].second;
      if (Q < P) continue;
      const double kml = lignes_loc[t][l - 1], klm = ligne_l[m - 1];
      if (kml != 0. || klm != 0.) matglob.Place_haute(P, Q) += (kml + klm) * 0.5;
    }
  }
  return true;
}

bool Assemblage::Places_creuses(const Mat_creuse_CompCol& matglob, const Mat_abstraite& matloc)
{
  const int n = static_cast<int>(positions.size());
  triees.assign(positions.begin(), positions.end());
  std::sort(triees.begin(), triees.end(),
            [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.second < b.second; });
  lignes.resize(n);
  for (int r = 0; r < n; ++r)
  {
    if (r > 0 && triees[r].second == triees[r - 1].second) return false;
    lignes[r] = triees[r].second - 1;
  }
  // places[c * n + r]: entry (row of r, column of c)
  places.resize(static_cast<size_t>(n) * n);
  toutes_places = true;
  for (int c = 0; c < n; ++c)
  {
    int* const pc = places.data() + static_cast<size_t>(c) * n;
    // the column next to the last one usually holds the same rows (the unknowns of one
    // node): its places are the last ones shifted, checked row by row
    if (c > 0 && lignes[c] == lignes[c - 1] + 1 && Places_decalees(matglob, lignes[c], pc - n, pc, n)) continue;
    if (!matglob.Places_colonne(lignes[c], lignes.data(), n, pc)) return false;
    for (int r = 0; r < n && toutes_places; ++r)
      if (pc[r] < 0) toutes_places = false;
  }
  // the element's rows as plain arrays (read only) when it is a dense matrix of at least
  // the local indices met
  const Mat_pleine* pleine = dynamic_cast<const Mat_pleine*>(&matloc);
  lignes_loc.assign(static_cast<size_t>(n), nullptr);
  for (int s = 0; pleine != nullptr && s < n; ++s)
  {
    const int l = triees[s].first;
    if (l > pleine->Nb_ligne() || l > pleine->Nb_colonne()) pleine = nullptr;
    else lignes_loc[s] = const_cast<Mat_pleine*>(pleine)->Ligne_set(l).Pointeur_vect();
  }
  if (pleine == nullptr) lignes_loc.assign(static_cast<size_t>(n), nullptr);
  return true;
}

bool Assemblage::Places_decalees(const Mat_creuse_CompCol& matglob, int j, const int* places_prec, int* places_j,
                                 int n) const
{
  const int debut = matglob.col_ptr(j), fin = matglob.col_ptr(j + 1);
  const int decalage = debut - matglob.col_ptr(j - 1);
  for (int r = 0; r < n; ++r)
  {
    const int k = places_prec[r] + decalage;
    if (places_prec[r] < 0 || k < debut || k >= fin || matglob.row_ind(k) != lignes[static_cast<size_t>(r)])
      return false;
    places_j[r] = k;
  }
  return true;
}

bool Assemblage::AssembCreuseNonSym(Mat_creuse_CompCol& matglob, const Mat_abstraite& matloc)
{
  if (!Places_creuses(matglob, matloc)) return false;
  const int n = static_cast<int>(triees.size());
  const bool pleine = n > 0 && lignes_loc[0] != nullptr;
  for (int s = 0; s < n; ++s)
  {
    const int l = triees[s].first, P = triees[s].second;
    for (int t = 0; t < n; ++t)
    {
      const int m = triees[t].first;
      const double v = pleine ? lignes_loc[s][m - 1] : matloc(l, m);
      if (v == 0.) continue;
      const int pq = places[static_cast<size_t>(t) * n + s];
      // an entry off the pattern: the storage's own access (which stops, or extends an
      // extensible pattern)
      (pq >= 0 ? matglob.val(pq) : matglob(P, triees[t].second)) += v;
    }
  }
  return true;
}

bool Assemblage::AssembCreuseSym(Mat_creuse_CompCol& matglob, const Mat_abstraite& matloc)
{
  if (!Places_creuses(matglob, matloc)) return false;
  const int n = static_cast<int>(triees.size());
  const bool pleine = n > 0 && lignes_loc[0] != nullptr;
  if (pleine && toutes_places)
  {
    // every entry in the pattern, a dense element matrix: the loop below on plain arrays
    double* const v = &matglob.val(0);
    const int* const pl = places.data();
    for (int s = 0; s < n; ++s)
    {
      const int l1 = triees[s].first - 1;
      const double* const ls = lignes_loc[s];
      const int* const colonne_s = pl + static_cast<size_t>(s) * n;
      for (int t = s; t < n; ++t)
      {
        const double kml = lignes_loc[t][l1];
        const double klm = ls[triees[t].first - 1];
        double& vpq = v[pl[static_cast<size_t>(t) * n + s]];
        if (kml != 0. || klm != 0.) vpq += (kml + klm) * 0.5;
        if (t != s) v[colonne_s[t]] = vpq;
      }
    }
    return true;
  }
  // each global entry gets one term per element, as in the general loop
  for (int s = 0; s < n; ++s)
  {
    const int l = triees[s].first, P = triees[s].second;
    for (int t = s; t < n; ++t)
    {
      const int m = triees[t].first, Q = triees[t].second;
      const double kml = pleine ? lignes_loc[t][l - 1] : matloc(m, l);
      const double klm = pleine ? lignes_loc[s][m - 1] : matloc(l, m);
      const int pq = places[static_cast<size_t>(t) * n + s], qp = places[static_cast<size_t>(s) * n + t];
      // an entry off the pattern: the storage's own access stops with its message
      double& vpq = pq >= 0 ? matglob.val(pq) : matglob(P, Q);
      if (t == s)
      {
        if (kml != 0. || klm != 0.) vpq += (kml + klm) * 0.5;
        continue;
      }
      if (kml != 0. || klm != 0.) vpq += (kml + klm) * 0.5;
      (qp >= 0 ? matglob.val(qp) : matglob(Q, P)) = vpq;
    }
  }
  return true;
}

void Assemblage::AssembMatnonSym(Mat_abstraite& matglob, const Mat_abstraite& matloc, const DdlElement& ddl,
                                 const Tableau<Noeud*>& noeuds)
{
  Positions(ddl, noeuds, ligne_nonsym);
  if (Mat_creuse_CompCol* creuse = dynamic_cast<Mat_creuse_CompCol*>(&matglob))
    if (AssembCreuseNonSym(*creuse, matloc)) return;
  for (const std::pair<int, int>& a : positions)
    for (const std::pair<int, int>& b : positions)
    {
      const double v = matloc(a.first, b.first);
      if (v != 0.) matglob(a.second, b.second) += v;
    }
}

void Assemblage::AssembDiagonale(Vecteur& vglob, const Mat_abstraite& matloc, const DdlElement& ddl,
                                 const Tableau<Noeud*>& noeuds)
{
  Parcours(ddl, noeuds, nb_assemb.n, ligne_diag, [&](int l, int P) { vglob(P) += matloc(l, l); });
}

void Assemblage::AssembDiagoMajorValPropre(Vecteur& vglob, const Mat_abstraite& matloc, const DdlElement& ddl,
                                           const Tableau<Noeud*>& noeuds)
{
  const int cas = nb_assemb.n;
  Parcours(ddl, noeuds, cas, ligne_major, [&](int l, int P) {
    Parcours(ddl, noeuds, cas, ligne_major, [&](int m, int) {
      const double v = matloc(l, m);
      if (v != 0.) vglob(P) += std::fabs(v);
    });
  });
}
