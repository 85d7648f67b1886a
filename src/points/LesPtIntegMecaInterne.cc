/*
 * Holds the points of a mechanical element and keeps two tables of raw pointers aimed at their
 * stresses. Building, copying, resizing and reading end with Relie, which fetches the addresses
 * afresh; a change made to one point through operator() has no such step, so TabSigHH_t compares
 * the addresses each time it is called. Commit, roll back and restart records run over the points
 * from 1 to n and leave the detail to each point. A restart record must be read with the case it
 * was written with, into an object that already has its points.
 */
#include "points/LesPtIntegMecaInterne.h"

#include <istream>
#include <ostream>
#include <string>

#include "frame/Verif.h"
#include "tensors/ordre2/Tenseur.h"

LesPtIntegMecaInterne::LesPtIntegMecaInterne() = default;

LesPtIntegMecaInterne::LesPtIntegMecaInterne(int nbpti, int dimtens)
    : tabPtInt(nbpti, PtIntegMecaInterne(dimtens))
{
  Relie();
}

// The pointer tables of a are deliberately not copied, as their entries designate the stresses of
// a; they start empty and Relie fills them from the new points.
LesPtIntegMecaInterne::LesPtIntegMecaInterne(const LesPtIntegMecaInterne& a) : tabPtInt(a.tabPtInt)
{
  Relie();
}

LesPtIntegMecaInterne& LesPtIntegMecaInterne::operator=(const LesPtIntegMecaInterne& a)
{
  if (this != &a) tabPtInt = a.tabPtInt;
  Relie();
  return *this;
}

LesPtIntegMecaInterne::~LesPtIntegMecaInterne() = default;

void LesPtIntegMecaInterne::Relie()
{
  const int n = tabPtInt.Taille();
  // Same size, no resize: the entries are simply overwritten below.
  if (tabSigHH.Taille() != n) tabSigHH.Change_taille(n);
  if (tabSigHH_t.Taille() != n) tabSigHH_t.Change_taille(n);
  for (int i = 1; i <= n; ++i) {
    PtIntegMecaInterne& pt = tabPtInt(i);
    tabSigHH(i) = pt.sigHH.get();
    tabSigHH_t(i) = pt.sigHH_t.get();
  }
}

Tableau<TenseurHH*>& LesPtIntegMecaInterne::TabSigHH_t()
{
  // the stresses designated must exist
  const int n = tabPtInt.Taille();
  // the table is linked again when a point's tensors were created or re-created since
  // (a point creates its tensors on first use)
  bool cree = tabSigHH_t.Taille() != n;
  for (int i = 1; i <= n; ++i) {
    const PtIntegMecaInterne& pt = tabPtInt(i);
    // The tensors are created through a const reference, on demand. A point with dimtens 0 is left
    // alone and its entry stays null.
    if (!pt.sigHH_t && pt.dimtens > 0) pt.Tenseurs();
    // A size mismatch has already set cree, so the table is not indexed beyond its end: with 4
    // points and 3 entries this comparison is skipped for every i.
    if (!cree && tabSigHH_t(i) != pt.sigHH_t.get()) cree = true;
  }
  if (cree) Relie();
  return tabSigHH_t;
}

void LesPtIntegMecaInterne::Change_taille_PtIntegMeca(int n, int dimtens)
{
  const PtIntegMecaInterne prototype(dimtens);
  tabPtInt.Change_taille(n, prototype);
  Relie();
}

void LesPtIntegMecaInterne::Change_taille_PtIntegMeca(int n)
{
  tabPtInt.Change_taille(n);
  Relie();
}

int LesPtIntegMecaInterne::DimTens() const
{
  if (tabPtInt.Taille() == 0) return 0;
  const PtIntegMecaInterne& pt = tabPtInt(1);
  // The strain tensor gives the dimension when it exists; otherwise the dimension recorded for its
  // later creation is used.
  return pt.epsBB ? pt.epsBB->Dimension() : pt.dimtens;
}

void LesPtIntegMecaInterne::TdtversT()
{
  const int n = tabPtInt.Taille();
  for (int i = 1; i <= n; ++i) tabPtInt(i).TdtversT();
}

void LesPtIntegMecaInterne::TversTdt()
{
  const int n = tabPtInt.Taille();
  for (int i = 1; i <= n; ++i) tabPtInt(i).TversTdt();
}

double LesPtIntegMecaInterne::CompressibiliteMoyenne() const
{
  const int n = tabPtInt.Taille();
  if (n == 0) return 0.;
  double somme = 0.;
  for (int i = 1; i <= n; ++i) somme += tabPtInt(i).ModuleCompressibilite_const();
  // Every point has the same weight, whatever its volume: moduli 100, 200 and a point still at -1
  // give 299 / 3, about 99.7.
  return somme / n;
}

void LesPtIntegMecaInterne::Ecriture_base_info(std::ostream& sort, int cas) const
{
  KV_VERIF(cas == 1 || cas == 2, "\nErreur : valeur incorrecte du type d'écriture !\n"
                                     << "LesPtIntegMecaInterne::Ecriture_base_info(ostream& sort,const int cas)"
                                     << " cas= " << cas << "\n");
  const int n = tabPtInt.Taille();
  sort << "\n grandeurs_aux_points_d_integration:";
  if (cas == 1) sort << " taille= " << n << " ";
  for (int i = 1; i <= n; ++i) {
    // The blank between the word and the number is needed, as the reader extracts them as two
    // separate items.
    sort << " \n pti " << i << " ";
    tabPtInt(i).Ecriture_base_info(sort, cas);
  }
}

void LesPtIntegMecaInterne::Lecture_base_info(std::istream& ent, int cas)
{
  KV_VERIF(cas == 1 || cas == 2, "\nErreur : valeur incorrecte du type de lecture !\n"
                                     << "LesPtIntegMecaInterne::Lecture_base_info(istream& ent,const "
                                     << " cas= " << cas << "\n");
  std::string mot;
  // The heading contains no blank, so one extraction takes it whole.
  ent >> mot;
  const int n = tabPtInt.Taille();
  if (cas == 1) {
    // The element has built its points: a record of another size belongs to another
    // element, and points added here would have no tensors to read into.
    int nb = -1;
    ent >> mot >> nb;
    KV_VERIF(ent && nb == n, "\n *** erreur en lecture des points d'integration: nombre de points lu "
                                 << nb << " alors que l'element en a " << n
                                 << "\n LesPtIntegMecaInterne::Lecture_base_info(..");
  }
  for (int i = 1; i <= n; ++i) {
    int num = 0;
    // mot receives "pti" and num the index. Comparing num with i reveals a shift between the text
    // and the points, for instance when the previous point consumed one item too many.
    ent >> mot >> num;
    KV_VERIF(ent && num == i, "\n *** erreur en lecture des points d'integration: on attendait le point "
                                  << i << " et on a lu " << (ent ? std::to_string(num) : std::string("rien"))
                                  << "\n LesPtIntegMecaInterne::Lecture_base_info(..");
    tabPtInt(i).Lecture_base_info(ent, cas);
    KV_VERIF(ent, "\n *** erreur en lecture des grandeurs du point d'integration "
                      << i << "\n LesPtIntegMecaInterne::Lecture_base_info(..");
  }
  Relie();
}

std::ostream& operator<<(std::ostream& sort, const LesPtIntegMecaInterne& a)
{
  sort << "LesPtIntegMecaInterne ";
  a.tabPtInt.Sortir(sort);
  return sort;
}

std::istream& operator>>(std::istream& ent, LesPtIntegMecaInterne& a)
{
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "LesPtIntegMecaInterne",
           "\nErreur, en lecture d'une instance  LesPtIntegMecaInterne "
               << " on attendait LesPtIntegMecaInterne et on a lue: " << mot
               << "istream & operator >> (istream & entree, LesPtIntegMecaInterne & pti)\n");
  ent >> a.tabPtInt;
  // The links are made again because the reading works on the points alone and does not touch the
  // pointer tables.
  a.Relie();
  return ent;
}
