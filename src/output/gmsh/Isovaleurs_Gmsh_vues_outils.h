#ifndef ISOVALEURS_GMSH_VUES_OUTILS_H
#define ISOVALEURS_GMSH_VUES_OUTILS_H

// Helpers shared by the two view writers of Isovaleurs_Gmsh ($NodeData and legacy list
// format); internal to output/gmsh.

#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "containers/List_io.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "quantities/TypeQuelconque.h"

class Coordonnee;
class Ddl_enum_etendu;
class Noeud;
class TenseurBB;
class TenseurHH;
class UtilLecture;
class Vecteur;

namespace isogmsh {

// The name with '"', '\\' and control characters replaced by '_': names are written
// between quotes in files that Gmsh parses.
std::string NomPourGmsh(const std::string& nom);
// The stream of the result file of that output name, or null when the name is refused as
// a file name (the caller opened no file for it); a safe name without an open file
// stops the run.
std::ostream* FluxResultat(UtilLecture& entreePrinc, const std::string& nom);
// The flags of a presence list, for access by rank.
std::vector<bool> Drapeaux(const List_io<bool>& li);
// Number of entries of a table value (the numbered count for a class not listed).
int TailleTableau(const TypeQuelconque::Grandeur& g);
// Writes entry n of a table of scalars with its raw writer; false when g is no such table
// or has no entry n.
bool ScalaireDeTableau(const TypeQuelconque::Grandeur& g, int n, std::ostream& sort, int nbdig);
// The tensor, vector or point of a simple value, or of entry n of a table; null when the
// value holds none (valid as long as the value).
const TenseurHH* TenseurHHDe(const TypeQuelconque::Grandeur& g, int n);
const TenseurBB* TenseurBBDe(const TypeQuelconque::Grandeur& g, int n);
const Vecteur* VecteurDe(const TypeQuelconque::Grandeur& g, int n);
const Coordonnee* CoordonneeDe(const TypeQuelconque::Grandeur& g, int n);
// Component i of c, 0 beyond its dimension.
double Composante(const Coordonnee& c, int i);
// Value shown for dof d at a node: plain dof at t+dt (minus its value at 0 when
// variation), or the extended dof; 0 when the node does not carry it.
double ValeurDdl(const Noeud& noe, const Ddl_enum_etendu& d, bool variation);
// Current time of the calculation (0 before the time variables are set).
double TempsCourant();
// nb times "0 ": stands for a value that cannot be written, keeping the count of a line.
void Zeros(std::ostream& sort, int nb);

// The nine components of a 3x3 matrix row by row, of a tensor of dimension dim (1 to 3),
// each right-aligned on NbdigdoGR() characters with that many digits. HH and BB differ
// only by the blanks around the zeros of dimensions 1 and 2; legacy uses ", " separators
// (and writes the single component of a 1D contravariant tensor without width). Another
// dimension prints erreur and stops the run.
template <class T>
void EcritTenseur(std::ostream& sort, const T& t, int dim, bool hh, const char* erreur, bool legacy = false)
{
  const int nb = ParaGlob::NbdigdoGR();
  auto c = [&](int i, int j) -> std::ostream& { return sort << std::setw(nb) << std::setprecision(nb) << t(i, j); };
  const char* const sep = legacy ? ", " : " ";
  switch (dim)
  {
    case 3:
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
        {
          c(i, j);
          if (i != 3 || j != 3) sort << sep;
        }
      break;
    case 2:
      if (legacy)
      {
        c(1, 1) << ", ";
        c(1, 2) << ", 0., ";
        c(2, 1) << ", ";
        c(2, 2) << ", " << " 0., 0., 0., 0. ";
      }
      else
      {
        c(1, 1) << " ";
        c(1, 2) << (hh ? "  0.  " : " 0. ");
        c(2, 1) << (hh ? "  " : " ");
        c(2, 2) << (hh ? "  " : " ") << (hh ? " 0.  0.  0.  0. " : " 0. 0. 0. 0. ");
      }
      break;
    case 1:
      if (legacy)
      {
        if (hh)
          sort << std::setprecision(nb) << t(1, 1);
        else
          c(1, 1);
        sort << ", ";
        for (int k = 1; k <= 7; ++k) sort << " 0., ";
        sort << " 0. ";
      }
      else
      {
        c(1, 1) << " ";
        for (int k = 1; k <= 8; ++k) sort << (hh ? " 0.  " : " 0. ");
      }
      break;
    default: KV_ARRET(erreur);
  }
}

}  // namespace isogmsh

#endif
