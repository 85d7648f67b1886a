#ifndef ORDREVISU_H
#define ORDREVISU_H

// Drawing orders of the output managers. Only the kind of increment handed to the output
// and save operations exists in this build.
class OrdreVisu
{
 public:
  // Kind of an increment given to the output and save operations.
  enum EnumTypeIncre { PREMIER_INCRE = 1, INCRE_COURANT = 2, DERNIER_INCRE = 3 };
};

#endif
