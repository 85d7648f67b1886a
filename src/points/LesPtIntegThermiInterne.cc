/*
 * Holds the points of a thermal element and two tables with the addresses of their fluxes at t+dt
 * and at t. The accessors of these tables return them as they stand, without any check, so each
 * operation that can move the points has to finish with Relie. Commit, roll back and restart
 * records are passed on to the points in order. Writing and reading a restart block must use the
 * same case.
 */
#include "points/LesPtIntegThermiInterne.h"

#include <istream>
#include <ostream>
#include <string>

#include "frame/Verif.h"

LesPtIntegThermiInterne::LesPtIntegThermiInterne() = default;

LesPtIntegThermiInterne::LesPtIntegThermiInterne(int nbpti, int dim) : points(nbpti, PtIntegThermiInterne(dim))
{
  Relie();
}

LesPtIntegThermiInterne::LesPtIntegThermiInterne(const LesPtIntegThermiInterne& a) : points(a.points) { Relie(); }

LesPtIntegThermiInterne& LesPtIntegThermiInterne::operator=(const LesPtIntegThermiInterne& a)
{
  // Self-assignment skips the copy; the links are still renewed, which gives the same addresses.
  if (this != &a) points = a.points;
  Relie();
  return *this;
}

void LesPtIntegThermiInterne::Relie()
{
  const int n = points.Taille();
  if (tabfluxH.Taille() != n) tabfluxH.Change_taille(n);
  if (tabfluxH_t.Taille() != n) tabfluxH_t.Change_taille(n);
  for (int i = 1; i <= n; ++i)
  {
    // The address is taken from the reference the point returns, so a default-built point also
    // gets a non-null entry.
    tabfluxH(i) = &points(i).FluxH();
    tabfluxH_t(i) = &points(i).FluxH_t();
  }
}

void LesPtIntegThermiInterne::Change_taille_PtIntegThermi(int n, int dim)
{
  const PtIntegThermiInterne prototype(dim);
  points.Change_taille(n);
  // The resize keeps the first points, so the loop must cover all of them: going from 2 to 4
  // points, points 1 and 2 are reset as well.
  for (int i = 1; i <= n; ++i) points(i) = prototype;
  Relie();
}

void LesPtIntegThermiInterne::Change_taille_PtIntegThermi(int n)
{
  points.Change_taille(n);
  Relie();
}

void LesPtIntegThermiInterne::TdtversT()
{
  const int n = points.Taille();
  for (int i = 1; i <= n; ++i) points(i).TdtversT();
}

void LesPtIntegThermiInterne::TversTdt()
{
  const int n = points.Taille();
  for (int i = 1; i <= n; ++i) points(i).TversTdt();
}

void LesPtIntegThermiInterne::Ecriture_base_info(std::ostream& sort, int cas) const
{
  KV_VERIF(cas == 1 || cas == 2, "\nErreur : valeur incorrecte du type d'écriture !\n"
                                     << "LesPtIntegThermiInterne::Ecriture_base_info(ostream& sort,const int cas)"
                                     << " cas= " << cas << "\n");
  const int n = points.Taille();
  sort << "\n grandeurs_aux_points_d_integration:";
  if (cas == 1) sort << " taille= " << n << " ";
  // No index is written between the records, so a point is identified by its position alone.
  for (int i = 1; i <= n; ++i) points(i).Ecriture_base_info(sort, cas);
}

void LesPtIntegThermiInterne::Lecture_base_info(std::istream& ent, int cas)
{
  KV_VERIF(cas == 1 || cas == 2, "\nErreur : valeur incorrecte du type de lecture !\n"
                                     << "LesPtIntegThermiInterne::Lecture_base_info(istream& ent,const "
                                     << " cas= " << cas << "\n");
  std::string mot;
  ent >> mot;
  const int n = points.Taille();
  if (cas == 1)
  {
    // The element has built its points: a record of another size belongs to another
    // element (or is damaged).
    int nb = -1;
    // mot takes "taille=" and nb the count; in case 2 neither is in the text, and reading them
    // would eat into the first point.
    ent >> mot >> nb;
    KV_VERIF(ent && nb == n, "\n *** erreur en lecture des points d'integration: nombre de points lu "
                                 << nb << " alors que l'element en a " << n
                                 << "\n LesPtIntegThermiInterne::Lecture_base_info(..");
  }
  for (int i = 1; i <= n; ++i)
  {
    points(i).Lecture_base_info(ent, cas);
    // Testing after each point lets the message give the first one that failed.
    KV_VERIF(ent, "\n *** erreur en lecture des grandeurs du point d'integration "
                      << i << "\n LesPtIntegThermiInterne::Lecture_base_info(..");
  }
  Relie();
}

std::ostream& operator<<(std::ostream& sort, const LesPtIntegThermiInterne& a)
{
  sort << "LesPtIntegThermiInterne ";
  a.points.Sortir(sort);
  return sort;
}

std::istream& operator>>(std::istream& ent, LesPtIntegThermiInterne& a)
{
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "LesPtIntegThermiInterne",
           "\nErreur, en lecture d'une instance  LesPtIntegThermiInterne "
               << " on attendait LesPtIntegThermiInterne et on a lue: " << mot
               << "istream & operator >> (istream & entree, LesPtIntegThermiInterne & pti)\n");
  ent >> a.points;
  // Needed after the reading, which may leave another number of points than the tables have
  // entries.
  a.Relie();
  return ent;
}
