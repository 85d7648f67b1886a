#ifndef PROPRIETAIREFRONT_H
#define PROPRIETAIREFRONT_H

// What a Front asks of the finite element it bounds; every finite element answers.

enum Enum_dure : int;
class Coordonnee;
class Element;

class ProprietaireFront
{
 public:
  // The owner as a finite element.
  virtual Element* Element_front() = 0;
  // Its number in its mesh, and the number of that mesh.
  virtual int Num_elt_front() const = 0;
  virtual int Num_maillage_front() const = 0;
  // Whether its nodes already have coordinates at t (the first one tells).
  virtual bool Coord_t_front() const = 0;
  // 0 when M is inside it at temps (TEMPS_t, else t+dt), as its Interne_t / Interne_tdt.
  virtual int Interne_front(Enum_dure temps, const Coordonnee& M) = 0;
  // The margin its boundaries add to their box: a shell surface's mean thickness, else 0.
  virtual double Epaisseur_front(Enum_dure temps) = 0;

 protected:
  ~ProprietaireFront() = default;
};

#endif
