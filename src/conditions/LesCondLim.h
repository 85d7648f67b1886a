#ifndef LESCONDLIM_H
#define LESCONDLIM_H

// Manager of the kinematic boundary conditions of a calculation: the blocked or imposed
// degrees of freedom, one imposition record per assembly case, the reaction torsors and
// the CPU counters. Nodes and references are resolved through the registries passed to
// each operation; the tables own their entries.
//
// Imposition on a global system (linearised, in increments): the imposed values at t+dt
// are already in the nodes, so each blocked unknown gets the increment 0: its row and
// column are zeroed, 1 goes on the diagonal and 0 in the right-hand side, after the
// right-hand-side value (the reaction) and the row and column were saved in the record
// of the case.

#include <string>

#include "conditions/CondLim.h"
#include "conditions/DdlLim.h"
#include "containers/Tableau.h"
#include "frame/Temps_CPU_KVpp.h"
#include "geometry/Coordonnee.h"
#include "Resolin/Nb_assemb.h"

class LesMaillages;
class LesReferences;
class Mat_abstraite;
class Vecteur;

class LesCondLim
{
 public:
  // Reaction torsor of one reference: resultant and moment about the global origin.
  class TorseurReac
  {
   public:
    TorseurReac() : existe(false), resultante(), moment(), bloque_ou_CLL(true) {}
    TorseurReac(const TorseurReac&) = default;
    TorseurReac& operator=(const TorseurReac&) = default;
    // Resultant and moment set to 0, their dimensions kept.
    void Zero_init_torseur()
    {
      resultante.Zero();
      moment.Zero();
    }

    bool existe;           // the torsor is in use
    Coordonnee resultante;
    Coordonnee moment;
    bool bloque_ou_CLL;    // true: blocked degrees of freedom; false: linear conditions
  };

  // Every table empty, no mesh, both counters at zero and stopped.
  LesCondLim();
  LesCondLim(const LesCondLim&) = delete;
  LesCondLim& operator=(const LesCondLim&) = delete;
  ~LesCondLim();

  // Grows the table of imposition records to n cases (new ones empty); never shrinks it.
  void InitNombreCasAssemblage(int n);
  // Appends a blocked or imposed condition after those already held.
  void Ajout_blocage(const DdlLim& d);

  // ---- imposition of the blocked degrees of freedom on the global system of case cas
  // cas_combi: 0 each unknown alone; 1 also the velocity and acceleration of a blocked
  // position, and the position of a blocked velocity or acceleration. vec2, when not
  // null, gets the same imposed values and column corrections as sm.
  // Matrix and right-hand side; everything overwritten is saved in the case's record.
  void ImposeConLimtdt(LesMaillages* lesMail, LesReferences* lesRef, Mat_abstraite& mat, Vecteur& sm,
                       const Nb_assemb& cas, int cas_combi, Vecteur* vec2);
  // Right-hand side (and vec2) only.
  void ImposeConLimtdt(LesMaillages* lesMail, LesReferences* lesRef, Vecteur& sm, const Nb_assemb& cas,
                       int cas_combi, Vecteur* vec2);
  // Two matrices at once, 1 on the diagonal of mat1 and 0 on that of mat2; nothing saved.
  void ImpConLimtdt2Mat(LesMaillages* lesMail, LesReferences* lesRef, Mat_abstraite& mat1, Mat_abstraite& mat2,
                        const Nb_assemb& cas, int cas_combi);
  // Clears what case cas saved (linear conditions included) and zeroes the torsors in use.
  void InitSauve(const Nb_assemb& cas);
  // Largest saved reaction of case cas in absolute value, its position in ili.
  double MaxEffort(int& ili, const Nb_assemb& cas) const { return tabCondLim(cas.n).MaxEffort(ili); }

  // ---- accessors
  // Imposition record of case n (valid until the table of cases changes).
  const CondLim& CondLim_cas(int n) const { return tabCondLim(n); }
  // Reaction torsor i.
  const TorseurReac& Torseur_de_reaction(int i) const { return tab_torseurReac(i); }
  // CPU time spent on the blocked degrees of freedom, on the linear conditions.
  const Temps_CPU_KVpp& Temps_cpu_CL() const { return tempsCL; }
  const Temps_CPU_KVpp& Temps_cpu_CLL() const { return tempsCLL; }

 private:
  Tableau<DdlLim> tabBloq;                   // conditions of the blocages section, in order
  Tableau<TorseurReac> tab_torseurReac;      // reaction torsors
  int nb_maillage;                           // number of meshes, 0 until known
  Tableau<CondLim> tabCondLim;               // entry n: imposition record of case n
  Temps_CPU_KVpp tempsCL;                    // blocked degrees of freedom
  Temps_CPU_KVpp tempsCLL;                   // linear conditions

  // What the imposition does at one global position.
  enum class Imposition { MatEtSm, SmSeul, DeuxMat };
  // Walks every active blocked unknown of case cas and imposes it as genre says.
  void Parcours_blocages(LesMaillages* lesMail, LesReferences* lesRef, const Nb_assemb& cas, int cas_combi,
                         Imposition genre, Mat_abstraite* mat, Mat_abstraite* mat2, Vecteur* sm, Vecteur* vec2);
};

#endif
